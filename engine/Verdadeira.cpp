#include "Verdadeira.h"

#include "Exceptions.h"

#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <type_traits>

namespace {

constexpr Real MenorNormal = std::numeric_limits<Real>::min();
constexpr Real Infinito = std::numeric_limits<Real>::infinity();

Real NaFaixaDeProbabilidade(Real p)
{
    return std::fmin(std::fmax(p, 0.0L), 1.0L);
}

// Below this |ln(F(a)/F(b))| the logarithms of the two tails would leave
// more than 1e-15 of the interval's logarithm in their difference.
constexpr Real EstreitoDemais = 1e-3L;

// The density is taken as a parabola in ln f only on a stretch this narrow
// relative to its ends; two tails that round alike over a wide one (a
// log-logistic of alfa = 1e-30 from 1 to 1e400) say nothing of its shape.
constexpr Real LarguraEstreita = 1e-3L;

// ln(1 - e^d) for d <= 0, each form where it keeps its digits.
Real LnUmMenosExp(Real d)
{
    d = std::fmin(d, 0.0L);
    return d > -std::numbers::ln2_v<Real> ? std::log(-std::expm1(d)) : std::log1p(-std::exp(d));
}

} // namespace

// Failures of the numerical routines (Boost's and our kernels' own, which
// speak English) never reach the user in their own words: each becomes one
// message naming the quantity. So does a result that is not a number. The
// engine's own messages, already the page's, pass as they are.
template <typename Calculo>
auto TVerdadeira::Avalia(const char* quantidade, Calculo calculo) const
{
    const auto falha = [&] {
        return Exception(FNome + ": Não foi possível calcular " + quantidade + " para estes valores");
    };
    try {
        auto resultado = calculo();
        if constexpr (std::is_same_v<decltype(resultado), Real>) {
            if (std::isnan(resultado))
                throw falha();
        } else {
            if (resultado && std::isnan(*resultado))
                throw falha();
        }
        return resultado;
    } catch (const EMathError&) {
        throw falha();
    } catch (const Exception&) {
        throw;
    } catch (const std::exception&) {
        throw falha();
    }
}

void TVerdadeira::ValidaPonto(Real x, const char* nome) const
{
    if (std::isnan(x))
        throw Exception(FNome + ": " + nome + " deve ser um número");
    if (Discreta() && std::isfinite(x) && x != std::trunc(x))
        throw Exception(FNome + ": " + nome + " deve ser um número inteiro");
}

void TVerdadeira::ValidaProbabilidade(Real p) const
{
    if (!(p > 0 && p < 1))
        throw Exception(FNome + ": Probabilidade p deve ser maior que 0 e menor que 1");
}

bool TVerdadeira::AbaixoDoSuporte(Real x) const
{
    return x < Minimo();
}

bool TVerdadeira::AcimaDoSuporte(Real x) const
{
    return x >= Maximo();
}

Real TVerdadeira::AntesDe(Real a) const
{
    return Discreta() ? a - 1 : a;
}

Real TVerdadeira::Densidade(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (x < Minimo() || x > Maximo() || std::isinf(x))
        return 0;
    return Avalia(Discreta() ? "a massa" : "a densidade", [&] { return CalculaDensidade(x); });
}

Real TVerdadeira::Acumulada(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (AbaixoDoSuporte(x))
        return 0;
    if (AcimaDoSuporte(x))
        return 1;
    return NaFaixaDeProbabilidade(
        Avalia("a probabilidade acumulada", [&] { return CalculaAcumulada(x); }));
}

Real TVerdadeira::Cauda(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (AbaixoDoSuporte(x))
        return 1;
    if (AcimaDoSuporte(x))
        return 0;
    return NaFaixaDeProbabilidade(Avalia("a cauda superior", [&] { return CalculaCauda(x); }));
}

Real TVerdadeira::Intervalo(Real a, Real b) const
{
    ValidaPonto(a, "Limite a");
    ValidaPonto(b, "Limite b");
    const Real inicio = std::fmax(a, Minimo());
    const Real fim = std::fmin(b, Maximo());
    constexpr Real infinito = std::numeric_limits<Real>::infinity();
    if (fim < inicio || (fim == inicio && !Discreta()) || inicio == infinito || fim == -infinito)
        return 0;
    return NaFaixaDeProbabilidade(
        Avalia("a probabilidade do intervalo", [&] { return CalculaIntervalo(inicio, fim); }));
}

Real TVerdadeira::LnDensidade(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (x < Minimo() || x > Maximo() || std::isinf(x))
        return -Infinito;
    return Avalia(Discreta() ? "o logaritmo da massa" : "o logaritmo da densidade", [&] {
        const Real f = CalculaDensidade(x);
        return f >= MenorNormal ? std::log(f) : CalculaLnDensidade(x);
    });
}

// Near 1 the logarithm comes from the other tail, so that it keeps its own
// relative precision: ln(1 - 1e-30) is -1e-30, not 0.
Real TVerdadeira::LnAcumulada(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (AbaixoDoSuporte(x))
        return -Infinito;
    if (AcimaDoSuporte(x))
        return 0;
    return std::fmin(Avalia("o logaritmo da probabilidade acumulada", [&] {
                         const Real p = CalculaAcumulada(x);
                         if (p > 0.5L)
                             return std::log1p(-NaFaixaDeProbabilidade(CalculaCauda(x)));
                         return p >= MenorNormal ? std::log(p) : CalculaLnAcumulada(x);
                     }),
                     0.0L) +
           0.0L;
}

Real TVerdadeira::LnCauda(Real x) const
{
    ValidaPonto(x, "Valor de x");
    if (AbaixoDoSuporte(x))
        return 0;
    if (AcimaDoSuporte(x))
        return -Infinito;
    return std::fmin(Avalia("o logaritmo da cauda superior", [&] {
                         const Real q = CalculaCauda(x);
                         if (q > 0.5L)
                             return std::log1p(-NaFaixaDeProbabilidade(CalculaAcumulada(x)));
                         return q >= MenorNormal ? std::log(q) : CalculaLnCauda(x);
                     }),
                     0.0L) +
           0.0L;
}

// The interval's own value where it is a normal real. Below, the same
// difference on the same side, taken between logarithms: ln F(b) +
// ln(1 - F(a) / F(b)), or the same with the upper tails.
Real TVerdadeira::LnIntervalo(Real a, Real b) const
{
    ValidaPonto(a, "Limite a");
    ValidaPonto(b, "Limite b");
    if (b < a)
        return -Infinito;
    if (Discreta() && a == b)
        return LnDensidade(a);
    const Real p = Intervalo(a, b);
    if (p >= MenorNormal)
        return std::log(p);
    const Real antes = AntesDe(a);
    const Real ateB = LnAcumulada(b);
    const Real alemDeA = LnCauda(antes);
    const Real razao = ateB < alemDeA ? LnAcumulada(antes) - ateB : LnCauda(b) - alemDeA;
    if (!Discreta() && razao > -EstreitoDemais && b - a <= LarguraEstreita * std::fmax(std::fabs(a), std::fabs(b)))
        return LnIntervaloEstreito(a, b);
    return (ateB < alemDeA ? ateB : alemDeA) + LnUmMenosExp(razao);
}

// Where the two tails nearly meet, their difference would magnify their
// rounding: the interval is then the density at the midpoint m times the
// width w, with ln f taken as a parabola across it, rising by 2h from a to
// b and bending by k (its second derivative):
// f(m) w (sinh(h)/h + k w^2/16 G(h)), G(h) the integral of u^2 e^(hu) over
// [-1, 1]. The bend counts on wide stretches far out: F(100; 1000) on
// [1.9e17; 1.9e17 (1 + 1e-6)] gains 2e-11 of itself from it.
Real TVerdadeira::LnIntervaloEstreito(Real a, Real b) const
{
    const Real largura = b - a;
    const Real meio = a + largura / 2;
    const Real lnA = LnDensidade(a), lnMeio = LnDensidade(meio), lnB = LnDensidade(b);
    const Real h = (lnB - lnA) / 2;
    const Real forma = h == 0 ? 0 : std::log(std::sinh(h) / h);
    // G(h) h / sinh(h), whose few digits are all the bend's share needs.
    const Real g = std::fabs(h) < 1e-2L ? 2.0L / 3 + 4 * h * h / 45 : 2 * ((h * h + 2) - 2 * h / std::tanh(h)) / (h * h);
    const Real curvatura = 2 * ((lnB - lnMeio) / (b - meio) - (lnMeio - lnA) / (meio - a)) / largura;
    const Real dobra = curvatura * largura * largura / 16 * g;
    return lnMeio + std::log(largura) + forma + (std::isfinite(dobra) ? std::log1p(dobra) : 0);
}

Real TVerdadeira::Quantil(Real p) const
{
    ValidaProbabilidade(p);
    return Avalia("o quantil", [&] { return CalculaQuantil(p); });
}

Real TVerdadeira::QuantilSuperior(Real p) const
{
    ValidaProbabilidade(p);
    return Avalia("o quantil superior", [&] { return CalculaQuantilSuperior(p); });
}

namespace {

std::optional<Real> Finito(std::optional<Real> valor)
{
    if (valor && !std::isfinite(*valor))
        return std::nullopt;
    return valor;
}

} // namespace

std::optional<Real> TVerdadeira::Media() const
{
    return Finito(Avalia("a média", [&] { return CalculaMedia(); }));
}

std::optional<Real> TVerdadeira::Variancia() const
{
    return Finito(Avalia("a variância", [&] { return CalculaVariancia(); }));
}

std::optional<Real> TVerdadeira::DesvioPadrao() const
{
    return Finito(Avalia("o desvio-padrão", [&] { return CalculaDesvioPadrao(); }));
}

Real TVerdadeira::Mediana() const
{
    return Avalia("a mediana", [&] { return CalculaMediana(); });
}

std::optional<Real> TVerdadeira::Moda() const
{
    return Avalia("a moda", [&] { return CalculaModa(); });
}

Real TVerdadeira::CalculaLnDensidade(Real x) const
{
    return std::log(CalculaDensidade(x));
}

Real TVerdadeira::CalculaLnAcumulada(Real x) const
{
    return std::log(NaFaixaDeProbabilidade(CalculaAcumulada(x)));
}

Real TVerdadeira::CalculaLnCauda(Real x) const
{
    return std::log(NaFaixaDeProbabilidade(CalculaCauda(x)));
}

Real TVerdadeira::CalculaMediana() const
{
    return CalculaQuantil(0.5L);
}

std::optional<Real> TVerdadeira::CalculaDesvioPadrao() const
{
    const std::optional<Real> variancia = Finito(CalculaVariancia());
    if (!variancia)
        return std::nullopt;
    return std::sqrt(*variancia);
}
