// Properties of the true values that must hold for any page, parameters and
// points:
// - no crash, no hang, no result that is not a number;
// - every failure is our Exception with a message (a page refusing its
//   parameters is one), the page's own f(x) and F(x) included;
// - probabilities lie in [0, 1], and P(X <= x) + P(X > x) is 1 within 1e-15;
// - the quantiles give x back from P(X <= x) and from P(X > x): within 1e-12
//   relative on a continuous page where that is well conditioned, exactly on
//   a discrete one where x carries mass.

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

    // Any extended bit pattern: infinities, NaNs and denormals included.
    Real Bruto()
    {
        unsigned char bits[sizeof(Real)] = {};
        for (std::size_t k = 0; k < 10; ++k)
            bits[k] = Byte();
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

// Only where the probability keeps its relative precision: a denormal one
// has lost digits that no quantile can give back.
bool Normal(Real p)
{
    return p >= std::numeric_limits<Real>::min();
}

void ConfereQuantisContinuos(const TVerdadeira& lei, Real x, Real f, Real F, Real cauda)
{
    if (!std::isnormal(x) || !Normal(f * std::fabs(x)))
        return;
    // x moves by about (relative error of F) * F / (f |x|) of itself.
    const auto condicao = [&](Real p) { return p / (f * std::fabs(x)); };
    if (Normal(F) && F < 1 && condicao(F) <= 1e3L)
        if (const auto q = Tenta([&] { return lei.Quantil(F); }))
            Exige(std::fabs(*q - x) <= 1e-12L * std::fabs(x), "o quantil de F(x) não devolve x");
    if (Normal(cauda) && cauda < 1 && condicao(cauda) <= 1e3L)
        if (const auto q = Tenta([&] { return lei.QuantilSuperior(cauda); }))
            Exige(std::fabs(*q - x) <= 1e-12L * std::fabs(x), "o quantil superior de P(X > x) não devolve x");
}

void ConfereQuantisDiscretos(const TVerdadeira& lei, Real x, Real F, Real cauda)
{
    if (!std::isfinite(x))
        return;
    const auto antesF = Tenta([&] { return lei.Acumulada(x - 1); });
    const auto antesCauda = Tenta([&] { return lei.Cauda(x - 1); });
    // The probability handed back is F(x) rounded to the real; where it
    // rounded past the exact value, the exact answer for it is the next
    // point (discrete uniform 47..2019779952: F(194) = 148/N rounds up, so
    // the smallest k with P(X <= k) >= F(194) is 195). So x, or x + 1.
    const auto devolve = [x](Real q) { return q == x || q == x + 1; };
    if (F > 0 && F < 1 && antesF && *antesF < F)
        if (const auto q = Tenta([&] { return lei.Quantil(F); }))
            Exige(devolve(*q), "o quantil de F(x) não devolve x");
    if (cauda > 0 && cauda < 1 && antesCauda && *antesCauda > cauda)
        if (const auto q = Tenta([&] { return lei.QuantilSuperior(cauda); }))
            Exige(devolve(*q), "o quantil superior de P(X > x) não devolve x");
}

void Confere(const TVerdadeira& lei, Real x, Real a, Real b, Real p)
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
            ConfereQuantisContinuos(lei, x, *f, *F, *cauda);
    }

    ExigeProbabilidade(Tenta([&] { return lei.Intervalo(a, b); }), "P(a <= X <= b) fora de [0, 1]");
    ExigeNoSuporte(lei, Tenta([&] { return lei.Quantil(p); }), "quantil fora do suporte");
    ExigeNoSuporte(lei, Tenta([&] { return lei.QuantilSuperior(p); }), "quantil superior fora do suporte");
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
        Confere(**lei, x, a, b, p);
    return 0;
}
