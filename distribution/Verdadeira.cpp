/*
 * Puts one public face on every true-value distribution. Each public call validates its input and
 * settles points outside the support itself. It then hands the rest to a virtual Calcula method
 * wrapped in Avalia, which turns any numerical failure or NaN result into one message naming the
 * quantity. Probabilities are clamped into [0, 1], and moments that come out infinite become
 * empty. The median defaults to the lower quantile at 1/2, and the standard deviation to the root
 * of the variance.
 */
#include "Verdadeira.h"

#include "Exceptions.h"

#include <cmath>
#include <exception>
#include <limits>
#include <type_traits>

namespace {

// A tail that rounds to just above 1 or just below 0 is pulled back into range.
Real NaFaixaDeProbabilidade(Real p)
{
    return std::fmin(std::fmax(p, 0.0L), 1.0L);
}

} // namespace

// Failures of the numerical routines (Boost's among them) never reach the
// user in their own words: each becomes one message naming the quantity. So
// does a result that is not a number.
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
            // An empty optional passes unchanged; only a present NaN fails.
            if (resultado && std::isnan(*resultado))
                throw falha();
        }
        return resultado;
    } catch (const Exception&) {
        // The program's own exceptions already carry a message for the user and are rethrown as
        // they are.
        throw;
    } catch (const std::exception&) {
        throw falha();
    }
}

void TVerdadeira::ValidaPonto(Real x, const char* nome) const
{
    if (std::isnan(x))
        throw Exception(FNome + ": " + nome + " deve ser um número");
    // Infinite x skips the integer check, since the callers place it outside the support.
    if (Discreta() && std::isfinite(x) && x != std::trunc(x))
        throw Exception(FNome + ": " + nome + " deve ser um número inteiro");
}

void TVerdadeira::ValidaProbabilidade(Real p) const
{
    // The negated form also rejects a NaN p.
    if (!(p > 0 && p < 1))
        throw Exception(FNome + ": Probabilidade p deve ser maior que 0 e menor que 1");
}

bool TVerdadeira::AbaixoDoSuporte(Real x) const
{
    return x < Minimo();
}

bool TVerdadeira::AcimaDoSuporte(Real x) const
{
    // Counting x == Maximo as above gives P(X <= Maximo) = 1 even when a discrete law has mass at
    // its last point.
    return x >= Maximo();
}

Real TVerdadeira::Densidade(Real x) const
{
    ValidaPonto(x, "Valor de x");
    // An infinite x gets 0 here even on an infinite support, so no Calcula method ever sees it.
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
    // A single point carries no probability under a continuous law, but a discrete one keeps its
    // mass there. For example, a = 3 and b = 5 on the support [0, 4] reach CalculaIntervalo(3, 4).
    if (fim < inicio || (fim == inicio && !Discreta()) || inicio == infinito || fim == -infinito)
        return 0;
    return NaFaixaDeProbabilidade(
        Avalia("a probabilidade do intervalo", [&] { return CalculaIntervalo(inicio, fim); }));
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

Real TVerdadeira::CalculaMediana() const
{
    // The constant 1/2 would pass ValidaProbabilidade, so the check is skipped.
    return CalculaQuantil(0.5L);
}

std::optional<Real> TVerdadeira::CalculaDesvioPadrao() const
{
    // A variance that overflows gives no standard deviation rather than an infinite one.
    const std::optional<Real> variancia = Finito(CalculaVariancia());
    if (!variancia)
        return std::nullopt;
    return std::sqrt(*variancia);
}
