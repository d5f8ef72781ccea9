// Properties of the true values that must hold for any page, parameters and
// points:
// - no crash, no hang, no result that is not a number;
// - every failure is our Exception with a message (a page refusing its
//   parameters is one), the page's own f(x) and F(x) included;
// - probabilities lie in [0, 1], and P(X <= x) + P(X > x) is 1 within 1e-15;
// - the quantiles give x back from P(X <= x) and from P(X > x): within 1e-12
//   relative on a continuous page where that is well conditioned (more where
//   the page's probabilities hold fewer digits), or a point whose probability
//   is the same to the last digits; exactly on a discrete one where x carries
//   a mass its probabilities can tell.

#include "Exceptions.h"
#include "Fabrica.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string Consulta;

[[noreturn]] void Falha(const char* motivo)
{
    std::fprintf(stderr, "%s\n  %s\n", motivo, Consulta.c_str());
    __builtin_trap();
}

void Exige(bool condicao, const char* motivo)
{
    if (!condicao)
        Falha(motivo);
}

// The fuzz bytes, read from the front; zeros once they run out.
class TBytes {
public:
    TBytes(const std::uint8_t* dados, std::size_t tamanho) : FDados(dados), FResto(tamanho) {}

    std::uint8_t Byte()
    {
        if (!FResto)
            return 0;
        --FResto;
        return *FDados++;
    }

    std::uint64_t Palavra(int bytes)
    {
        std::uint64_t palavra = 0;
        for (int k = 0; k < bytes; ++k)
            palavra = palavra << 8 | Byte();
        return palavra;
    }

    // Any extended value: infinities, NaNs and denormals included. The
    // integer bit follows the exponent, as in every value arithmetic or a
    // number text gives: the other patterns (pseudo-denormals, unnormals)
    // are not values a field can hold.
    Real Bruto()
    {
        unsigned char bits[sizeof(Real)] = {};
        for (std::size_t k = 0; k < 10; ++k)
            bits[k] = Byte();
        const bool expoenteNulo = bits[8] == 0 && (bits[9] & 0x7f) == 0;
        bits[7] = expoenteNulo ? bits[7] & 0x7f : bits[7] | 0x80;
        Real valor;
        std::memcpy(&valor, bits, sizeof valor);
        return valor;
    }

    // A fraction in [0, 1).
    Real Fracao() { return static_cast<Real>(Palavra(8)) * 0x1p-64L; }

    // Any double bit pattern, as the window's fields hold them.
    Real Duplo()
    {
        const std::uint64_t bits = Palavra(8);
        double valor;
        std::memcpy(&valor, &bits, sizeof valor);
        return valor;
    }

    // Mostly meaningful values: probabilities, magnitudes from 1e-20 to 1e20
    // and from 1e-320 to 1e320 of either sign, small and 32-bit integers,
    // probabilities near 1; now and then any pattern at all.
    Real Valor()
    {
        const std::uint8_t tipo = Byte();
        const Real sinal = tipo & 0x80 ? -1 : 1;
        switch (tipo % 8) {
        case 0:
            return Bruto();
        case 1:
            return Fracao();
        case 2:
            return sinal * std::pow(10.0L, -20 + 40 * Fracao());
        case 3:
            return sinal * std::pow(10.0L, -320 + 640 * Fracao());
        case 4:
            return static_cast<Real>(static_cast<std::int32_t>(Palavra(1)) - 10);
        case 5:
            return static_cast<Real>(static_cast<std::int32_t>(Palavra(4)));
        case 6:
            return 1 - std::pow(10.0L, -19 * Fracao());
        default:
            return Duplo();
        }
    }

    // A point; whole on a discrete page unless the bytes say otherwise.
    Real Ponto(bool discreta)
    {
        const Real valor = Valor();
        return discreta && (Byte() & 7) && std::isfinite(valor) ? std::trunc(valor) : valor;
    }

private:
    const std::uint8_t* FDados;
    std::size_t FResto;
};

// Runs an evaluation; an empty result when it failed as it may.
template <typename Avaliacao>
auto Tenta(Avaliacao avaliacao) -> std::optional<decltype(avaliacao())>
{
    try {
        return avaliacao();
    } catch (const Exception& e) {
        Exige(!e.Message().empty(), "falha sem mensagem");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Falha("falha que não é uma Exception");
    } catch (...) {
        Falha("falha desconhecida");
    }
    return std::nullopt;
}

void ExigeProbabilidade(const std::optional<Real>& p, const char* motivo)
{
    if (p)
        Exige(*p >= 0 && *p <= 1, motivo);
}

void ExigeNoSuporte(const TVerdadeira& lei, const std::optional<Real>& valor, const char* motivo)
{
    if (valor)
        Exige(*valor >= lei.Minimo() && *valor <= lei.Maximo(), motivo);
}

// Whether f |x| measures how well x is conditioned: a denormal one has lost
// its digits, and a density beyond the range (F with d2 = 1e-4889 near 0)
// says nothing.
bool Normal(Real v)
{
    return std::isnormal(v) && v > 0;
}

struct TExatidao {
    Real Relativa;
    // The smallest probability that holds it.
    Real Menor;
};

// exatidao is how far the page's probabilities hold their digits. A point
// other than x is as good an answer where the probability there is p to that
// accuracy: a tail can be flat far beyond what the density at x says (Beta
// with alfa = 3.9e-57, beta = 4.7e-20: P(X > x) moves by 2e-18 of itself
// from x = 1/2 to 1 - 1e-19).
void ConfereQuantisContinuos(const TVerdadeira& lei, Real x, Real f, Real F, Real cauda, TExatidao exatidao)
{
    if (!std::isnormal(x) || !Normal(f * std::fabs(x)))
        return;
    // x moves by about (relative error of F) * F / (f |x|) of itself.
    const auto condicao = [&](Real p) { return p / (f * std::fabs(x)); };
    const auto devolve = [&](Real q, Real p, auto probabilidade) {
        if (std::fabs(q - x) <= 1e3L * exatidao.Relativa * std::fabs(x))
            return true;
        const auto em = Tenta([&] { return probabilidade(q); });
        return em && std::fabs(*em - p) <= 10 * exatidao.Relativa * p;
    };
    if (F >= exatidao.Menor && F < 1 && condicao(F) <= 1e3L)
        if (const auto q = Tenta([&] { return lei.Quantil(F); }))
            Exige(devolve(*q, F, [&](Real t) { return lei.Acumulada(t); }), "o quantil de F(x) não devolve x");
    if (cauda >= exatidao.Menor && cauda < 1 && condicao(cauda) <= 1e3L)
        if (const auto q = Tenta([&] { return lei.QuantilSuperior(cauda); }))
            Exige(devolve(*q, cauda, [&](Real t) { return lei.Cauda(t); }),
                  "o quantil superior de P(X > x) não devolve x");
}

// Where the probability steps from x - 1 to x by more than its last digits,
// its quantile lands on x, or on a later point whose probability its
// rounding cannot tell from it: the next one where the handed-back
// probability rounded past the exact value (discrete uniform 47..2019779952:
// F(194) = 148/N rounds up, so the smallest k with P(X <= k) >= F(194) is
// 195), or further where the steps after x lie below the last digit
// (negative binomial P(X > 95) = 1 - 2.9e-20 beside steps of 1.3e-20).
void ConfereQuantisDiscretos(const TVerdadeira& lei, Real x, Real F, Real cauda)
{
    if (!std::isfinite(x))
        return;
    const auto indistinto = [](std::optional<Real> valor, Real p) {
        return valor && std::fabs(*valor - p) <= 1e-13L * p;
    };
    const auto acumulada = [&](Real k) { return Tenta([&] { return lei.Acumulada(k); }); };
    const auto caudaEm = [&](Real k) { return Tenta([&] { return lei.Cauda(k); }); };
    const auto antesF = acumulada(x - 1);
    const auto antesCauda = caudaEm(x - 1);
    if (F > 0 && F < 1 && antesF && *antesF < F && !indistinto(antesF, F))
        if (const auto q = Tenta([&] { return lei.Quantil(F); }))
            Exige(*q == x || (*q > x && indistinto(acumulada(*q - 1), F)), "o quantil de F(x) não devolve x");
    if (cauda > 0 && cauda < 1 && antesCauda && *antesCauda > cauda && !indistinto(antesCauda, cauda))
        if (const auto q = Tenta([&] { return lei.QuantilSuperior(cauda); }))
            Exige(*q == x || (*q > x && indistinto(caudaEm(*q - 1), cauda)),
                  "o quantil superior de P(X > x) não devolve x");
}

void Confere(const TVerdadeira& lei, Real x, Real a, Real b, Real p, TExatidao exatidao)
{
    const auto media = Tenta([&] { return lei.Media(); });
    const auto variancia = Tenta([&] { return lei.Variancia(); });
    if (variancia && *variancia)
        Exige(**variancia >= 0, "variância negativa");
    Tenta([&] { return lei.DesvioPadrao(); });
    ExigeNoSuporte(lei, Tenta([&] { return lei.Mediana(); }), "mediana fora do suporte");
    if (const auto moda = Tenta([&] { return lei.Moda(); }))
        ExigeNoSuporte(lei, *moda, "moda fora do suporte");
    if (media && *media)
        ExigeNoSuporte(lei, **media, "média fora do suporte");

    const auto f = Tenta([&] { return lei.Densidade(x); });
    if (f)
        Exige(*f >= 0 && !std::isnan(*f), "densidade negativa");
    const auto F = Tenta([&] { return lei.Acumulada(x); });
    const auto cauda = Tenta([&] { return lei.Cauda(x); });
    ExigeProbabilidade(F, "P(X <= x) fora de [0, 1]");
    ExigeProbabilidade(cauda, "P(X > x) fora de [0, 1]");
    if (F && cauda) {
        Exige(std::fabs(*F + *cauda - 1) <= 1e-15L, "P(X <= x) + P(X > x) longe de 1");
        if (lei.Discreta())
            ConfereQuantisDiscretos(lei, x, *F, *cauda);
        else if (f)
            ConfereQuantisContinuos(lei, x, *f, *F, *cauda, exatidao);
    }

    ExigeProbabilidade(Tenta([&] { return lei.Intervalo(a, b); }), "P(a <= X <= b) fora de [0, 1]");
    ExigeNoSuporte(lei, Tenta([&] { return lei.Quantil(p); }), "quantil fora do suporte");
    ExigeNoSuporte(lei, Tenta([&] { return lei.QuantilSuperior(p); }), "quantil superior fora do suporte");
}

// How far a page's probabilities hold their digits. Boost's incomplete beta,
// under the Beta and F pages, loses about 2e-20 of the probability per unit
// of its larger shape (1 - x rounded inside it, then raised to that power):
// 1e-15 at 1e5, 3e-11 at 1e9; and its results within 2^64 of the smallest
// normal real may have lost more on their way (Beta with beta = 3.4e-4932:
// P(X <= x) = 7.5e-4931 came out 1.2e-4931). Elsewhere 1e-15, down to the
// smallest normal real.
TExatidao Exatidao(const TPagina& pagina, Real P1, Real P2)
{
    const std::string_view comando = pagina.Comando;
    if (comando != "beta" && comando != "f")
        return {1e-15L, std::numeric_limits<Real>::min()};
    const Real forma = comando == "beta" ? std::fmax(P1, P2) : std::fmax(P1, P2) / 2;
    return {std::fmax(1e-15L, 1e-19L * forma), std::numeric_limits<Real>::min() * 0x1p64L};
}

std::string Texto(Real valor)
{
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.21Lg", valor);
    return texto;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    TBytes bytes(dados, tamanho);
    const auto paginas = Paginas();
    const TPagina& pagina = paginas[bytes.Byte() % paginas.size()];
    const Real P1 = bytes.Valor();
    const Real P2 = bytes.Valor();
    const Real P3 = bytes.Valor();
    // Parameters come from number texts, which are always finite.
    if (!std::isfinite(P1) || !std::isfinite(P2) || !std::isfinite(P3))
        return 0;
    const Real x = bytes.Ponto(pagina.Discreta);
    const Real a = bytes.Ponto(pagina.Discreta);
    const Real b = bytes.Ponto(pagina.Discreta);
    const Real p = bytes.Valor();
    Consulta = std::string(pagina.Comando) + " " + Texto(P1) + " " + Texto(P2) + " " + Texto(P3) + " x=" +
               Texto(x) + " a=" + Texto(a) + " b=" + Texto(b) + " p=" + Texto(p);

    if (std::isfinite(x))
        if (const auto valores = Tenta([&] { return ValoresDaPagina(pagina, P1, P2, P3, x); }))
            Exige(!std::isnan(valores->f) && !std::isnan(valores->F), "a página deu um valor que não é número");

    const auto lei = Tenta([&] { return CriaVerdadeira(pagina, P1, P2, P3); });
    if (lei)
        Confere(**lei, x, a, b, p, Exatidao(pagina, P1, P2));
    return 0;
}
