// Each quantity answers on its own: one that fails leaves its message and
// every other its value. The fixture fails its median with an exception and
// its lower quantile with a value that is not a number.

#include "Grandeza.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// A law on [0, 1] with density 1, F(x) = x and upper tail 1 − x. Its median throws, and its lower
// quantile returns NaN. It has no variance and no mode, so only those quantities and the ones
// built on them come back empty.
class TFalhaNaMediana final : public TVerdadeira {
public:
    TFalhaNaMediana() : TVerdadeira("Falha") {}
    bool Discreta() const noexcept override { return false; }
    Real Minimo() const noexcept override { return 0; }
    Real Maximo() const noexcept override { return 1; }

protected:
    Real CalculaDensidade(Real) const override { return 1; }
    Real CalculaAcumulada(Real x) const override { return x; }
    Real CalculaCauda(Real x) const override { return 1 - x; }
    Real CalculaQuantil(Real) const override { return std::numeric_limits<Real>::quiet_NaN(); }
    Real CalculaQuantilSuperior(Real p) const override { return 1 - p; }
    std::optional<Real> CalculaMedia() const override { return 0.5L; }
    std::optional<Real> CalculaVariancia() const override { return std::nullopt; }
    std::optional<Real> CalculaModa() const override { return std::nullopt; }
    // The thrown exception must reach the caller of CalculaGrandeza as the median's failure
    // message, prefixed with the law's name. It must not escape or spoil the other quantities.
    Real CalculaMediana() const override { throw std::runtime_error("sem mediana"); }
};

// Valor is the expected value, or none. Falha is the expected message, empty when the quantity
// succeeds.
struct Caso {
    TGrandeza Grandeza;
    std::optional<Real> Valor;
    const char* Falha;
};

TEST(Grandeza, AFailureStaysWithItsQuantity)
{
    const TFalhaNaMediana lei;
    const Caso casos[] = {
        {TGrandeza::Media, 0.5L, ""},
        {TGrandeza::Variancia, std::nullopt, ""},
        {TGrandeza::DesvioPadrao, std::nullopt, ""},
        {TGrandeza::Mediana, std::nullopt, "Falha: Não foi possível calcular a mediana para estes valores"},
        {TGrandeza::Moda, std::nullopt, ""},
        {TGrandeza::Densidade, 1.0L, ""},
        {TGrandeza::Acumulada, 0.25L, ""},
        {TGrandeza::Cauda, 0.75L, ""},
        {TGrandeza::Intervalo, 0.5L, ""},
        {TGrandeza::Quantil, std::nullopt, "Falha: Não foi possível calcular o quantil para estes valores"},
        {TGrandeza::QuantilSuperior, 0.75L, ""},
    };
    for (const Caso& caso : casos) {
        // Evaluated with a = 0.25 and b = 0.75. Acumulada gives 0.25 and Cauda gives 1 − 0.25 =
        // 0.75. Intervalo gives 0.75 − 0.25 = 0.5. QuantilSuperior takes a = 0.25 as its
        // probability, giving 1 − 0.25 = 0.75. The standard deviation is empty with no error
        // because the variance is absent.
        const TValorDaGrandeza valor = CalculaGrandeza(lei, caso.Grandeza, 0.25L, 0.75L);
        EXPECT_EQ(valor.Valor, caso.Valor) << static_cast<int>(caso.Grandeza);
        EXPECT_EQ(valor.Falha, caso.Falha) << static_cast<int>(caso.Grandeza);
    }
}

} // namespace
