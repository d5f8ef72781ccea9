// Properties of the true values that must hold for any admitted parameters
// and any point or probability, on the six pages computed by Boost.Math:
// - every failure is an Exception with a message, never another exception;
// - densities are not negative, probabilities lie in [0, 1], and a
//   cumulative probability and its tail add up to 1;
// - quantiles do not fall as p grows, and discrete ones are whole points of
//   the support.
// The first byte picks the distribution, the next ones its parameters, the
// rest a point and two probabilities.

#include "BetaVerdadeira.h"
#include "Exceptions.h"
#include "HipergeometricaVerdadeira.h"
#include "LogNormalVerdadeira.h"
#include "QuiQuadradoVerdadeira.h"
#include "SnedecorVerdadeira.h"
#include "StudentVerdadeira.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

void Exige(bool condicao, const char* o_que)
{
    if (!condicao) {
        std::fprintf(stderr, "%s\n", o_que);
        std::abort();
    }
}

class Leitor {
public:
    Leitor(const std::uint8_t* dados, std::size_t tamanho) : FDados(dados), FTamanho(tamanho) {}

    template <typename T>
    T Le()
    {
        T valor{};
        const std::size_t n = std::min(sizeof(T), FTamanho);
        std::memcpy(&valor, FDados, n);
        FDados += n;
        FTamanho -= n;
        return valor;
    }

    // A real from 10 bytes: any bit pattern, NaN and infinities included.
    Real Real80() { return Le<Real>(); }

private:
    const std::uint8_t* FDados;
    std::size_t FTamanho;
};

bool Positivo(Real v)
{
    return std::isfinite(v) && v > 0;
}

std::unique_ptr<TVerdadeira> Cria(Leitor& leitor)
{
    const std::uint8_t escolha = leitor.Le<std::uint8_t>() % 6;
    if (escolha == 5) {
        const auto N = leitor.Le<std::int32_t>(), K = leitor.Le<std::int32_t>(), n = leitor.Le<std::int32_t>();
        if (N <= 0 || K < 0 || K > N || n < 0 || n > N)
            return nullptr;
        return std::make_unique<THipergeometricaVerdadeira>(N, K, n);
    }
    const Real a = leitor.Real80(), b = leitor.Real80();
    switch (escolha) {
    case 0:
        return Positivo(a) ? std::make_unique<TStudentVerdadeira>(a) : nullptr;
    case 1:
        return Positivo(a) ? std::make_unique<TQuiQuadradoVerdadeira>(a) : nullptr;
    case 2:
        return Positivo(a) && Positivo(b) ? std::make_unique<TSnedecorVerdadeira>(a, b) : nullptr;
    case 3:
        return std::isfinite(a) && Positivo(b) ? std::make_unique<TLogNormalVerdadeira>(a, b) : nullptr;
    default:
        return Positivo(a) && Positivo(b) ? std::make_unique<TBetaVerdadeira>(a, b) : nullptr;
    }
}

template <typename Chamada>
auto Tenta(Chamada chamada) -> std::optional<decltype(chamada())>
{
    try {
        return chamada();
    } catch (const Exception& falha) {
        Exige(!falha.Message().empty(), "empty message");
        return std::nullopt;
    } catch (...) {
        Exige(false, "a failure that is not an Exception");
        return std::nullopt;
    }
}

bool Probabilidade(Real p)
{
    return p >= 0 && p <= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Leitor leitor(data, size);
    const auto d = Cria(leitor);
    if (!d)
        return 0;
    Real x = leitor.Real80();
    if (d->Discreta() && std::isfinite(x))
        x = std::trunc(x);
    Real p1 = std::fabs(leitor.Real80()), p2 = std::fabs(leitor.Real80());
    if (p2 < p1)
        std::swap(p1, p2);

    const auto densidade = Tenta([&] { return d->Densidade(x); });
    Exige(!densidade || *densidade >= 0, "negative density");
    const auto acumulada = Tenta([&] { return d->Acumulada(x); });
    const auto cauda = Tenta([&] { return d->Cauda(x); });
    Exige(!acumulada || Probabilidade(*acumulada), "cumulative probability outside [0, 1]");
    Exige(!cauda || Probabilidade(*cauda), "tail outside [0, 1]");
    if (acumulada && cauda)
        Exige(std::fabs(*acumulada + *cauda - 1) <= 1e-10L, "F + tail differs from 1");
    const auto intervalo = Tenta([&] { return d->Intervalo(x, x); });
    Exige(!intervalo || Probabilidade(*intervalo), "interval outside [0, 1]");

    const auto q1 = Tenta([&] { return d->Quantil(p1); });
    const auto q2 = Tenta([&] { return d->Quantil(p2); });
    if (q1 && q2)
        Exige(*q1 <= *q2, "quantile falls as p grows");
    for (const auto& q : {q1, q2})
        if (q && d->Discreta())
            Exige(*q == std::trunc(*q) && *q >= d->Minimo() && *q <= d->Maximo(), "discrete quantile off the support");
    Tenta([&] { return d->QuantilSuperior(p1); });
    Tenta([&] { return d->Media(); });
    Tenta([&] { return d->Variancia(); });
    Tenta([&] { return d->Mediana(); });
    Tenta([&] { return d->Moda(); });
    return 0;
}
