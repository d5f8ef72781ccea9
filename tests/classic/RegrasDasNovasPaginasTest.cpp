// The rules of the six pages with no classic algorithm: their refusals, in
// the order they are checked. Their f and F are the true values (core/).

#include "Beta.h"
#include "Hipergeometrica.h"
#include "LogNormal.h"
#include "QuiQuadrado.h"
#include "Snedecor.h"
#include "Student.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

namespace {

// A NaN degrees-of-freedom value, to be refused like zero or a negative.
const Real NaN = std::numeric_limits<Real>::quiet_NaN();

// The factory builds the page behind TRegrasContinuas, so only Valida is exercised here and no f
// or F is computed.
struct Recusa {
    std::function<std::unique_ptr<TRegrasContinuas>()> cria;
    Real x;
    const char* mensagem;
};

// The first rule broken wins: x before the parameters, then the parameters
// in their order.
const Recusa RecusasContinuas[] = {
    {[] { return std::make_unique<TStudent>(0); }, 1, "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TStudent>(-2); }, -1e300L,
     "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TStudent>(NaN); }, 0, "t de Student: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(-1); }, 0, "Qui-quadrado: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(3); }, -1, "Qui-quadrado: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TQuiQuadrado>(0); }, 1, "Qui-quadrado: Graus de liberdade devem ser maiores que zero"},
    {[] { return std::make_unique<TSnedecor>(0, 0); }, 0, "F de Snedecor: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TSnedecor>(0, 0); }, 1,
     "F de Snedecor: Graus de liberdade d1 devem ser maiores que zero"},
    {[] { return std::make_unique<TSnedecor>(2, -3); }, 1,
     "F de Snedecor: Graus de liberdade d2 devem ser maiores que zero"},
    {[] { return std::make_unique<TLogNormal>(0, 0); }, 0, "Log-normal: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TLogNormal>(0, 1); }, -2, "Log-normal: Probabilidade deve ser maior que zero"},
    {[] { return std::make_unique<TLogNormal>(-5, 0); }, 1, "Log-normal: Parâmetro σ deve ser maior que zero"},
    {[] { return std::make_unique<TBeta>(0, 0); }, 0, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(2, 3); }, 1, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(2, 3); }, 1.5L, "Beta: Probabilidade deve ser maior que 0 e menor que 1"},
    {[] { return std::make_unique<TBeta>(0, 0); }, 0.5L, "Beta: Parâmetro alfa deve ser maior que zero"},
    {[] { return std::make_unique<TBeta>(2, -1); }, 0.5L, "Beta: Parâmetro beta deve ser maior que zero"},
};

// This is the same table and order as the Boost-backed pages, but one Valida call per case covers
// both f and F. TBeta(0, 0) fails on x at 0 and on alfa at 0.5, so x is checked first. TBeta(2, 3)
// at 1 shows that x must lie strictly inside (0, 1).
TEST(RegrasDasNovasPaginas, ContinuousPagesRefuseInTheirOrder)
{
    for (const Recusa& caso : RecusasContinuas) {
        SCOPED_TRACE(caso.mensagem);
        // Building the page must not throw even with bad parameters; only Valida refuses.
        const auto d = caso.cria();
        // Whatever Valida returns is ignored; only its failure text is compared.
        EXPECT_EQ(MensagemDeFalha([&] { d->Valida(caso.x); }), caso.mensagem);
    }
}

// {0, -1, -1, -1} breaks every rule and the x message wins. {0, 0, 0, 0} accepts x = 0, so the N
// message comes next.
TEST(RegrasDasNovasPaginas, HypergeometricRefusesInItsOrder)
{
    const struct {
        std::int32_t N, K, n, x;
        const char* mensagem;
    } casos[] = {
        {0, -1, -1, -1, "Hipergeométrica: Probabilidade deve ser maior ou igual a zero"},
        {0, 0, 0, 0, "Hipergeométrica: Parâmetro N deve ser maior que 0"},
        {-5, 2, 1, 0, "Hipergeométrica: Parâmetro N deve ser maior que 0"},
        {10, -1, 11, 0, "Hipergeométrica: Parâmetro K deve ser maior ou igual que 0"},
        {10, 11, -1, 0, "Hipergeométrica: Parâmetro K deve estar entre 0 e N"},
        {10, 10, -1, 0, "Hipergeométrica: Parâmetro n deve ser maior ou igual que 0"},
        {10, 3, 11, 0, "Hipergeométrica: Parâmetro n deve estar entre 0 e N"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        const THipergeometrica d(c.N, c.K, c.n);
        // Valida takes the place of both Acumulada and Massa, with the same expected order.
        EXPECT_EQ(MensagemDeFalha([&] { d.Valida(c.x); }), c.mensagem);
    }
}

} // namespace
