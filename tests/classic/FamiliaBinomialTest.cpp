// Binomial and Binomial Negativa refuse their input by the same rules, in the
// same order: x first, then n, then p below 0, then p above 1.

#include "Binomial.h"
#include "BinomialNegativa.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(FamiliaBinomial, ValidatesXThenNThenP)
{
    // x, n and p with the rule the refusal must name; the class name and ": " are prefixed per
    // distribution.
    struct Caso {
        std::int32_t x;
        std::int32_t n;
        Real p;
        const char* regra;
    };
    // Rows mix faults to fix the order: x = -1 wins with n and p also wrong, n = -4 wins over p =
    // -0.2, and x = 5000 beyond n = 3 is not refused before p = 1.2.
    const Caso casos[] = {
        {-1, 10, 0.5L, "Probabilidade deve ser maior ou igual a zero"},
        {-1, -4, 1.2L, "Probabilidade deve ser maior ou igual a zero"},
        {0, 0, 0.5L, "Parâmetro n deve ser maior que 0"},
        {3, -4, -0.2L, "Parâmetro n deve ser maior que 0"},
        {3, 10, -0.2L, "Parâmetro p deve ser maior ou igual que 0"},
        {3, 10, 1.2L, "Parâmetro p deve estar entre 0 e 1"},
        {5000, 3, 1.2L, "Parâmetro p deve estar entre 0 e 1"},
    };
    using Fabrica = std::function<std::unique_ptr<TDiscreta>(std::int32_t, Real)>;
    // Both classes are built through the discrete base, so the same Massa, Acumulada and Intervalo
    // calls reach each override.
    const std::pair<const char*, Fabrica> distribuicoes[] = {
        {"Binomial", [](std::int32_t n, Real p) { return std::make_unique<TBinomial>(n, p); }},
        {"Binomial Negativa", [](std::int32_t n, Real p) { return std::make_unique<TBinomialNegativa>(n, p); }},
    };
    for (const auto& [nome, fabrica] : distribuicoes) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(::testing::Message() << nome << " n=" << c.n << " p=" << c.p << " x=" << c.x);
            const auto d = fabrica(c.n, c.p);
            const std::string mensagem = std::string(nome) + ": " + c.regra;
            // Desfecho gives the value in hexadecimal when a call returns, so a call that fails to
            // throw cannot equal the message.
            EXPECT_EQ(Desfecho([&] { return d->Massa(c.x); }), mensagem);
            EXPECT_EQ(Desfecho([&] { return d->Acumulada(c.x); }), mensagem);
            // Intervalo with a lower end of 0 must fail on the same rule as the single-point
            // calls.
            EXPECT_EQ(Desfecho([&] { return d->Intervalo(0, c.x); }), mensagem);
        }
    }
}
