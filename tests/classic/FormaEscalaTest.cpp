// Weibull and Log-logistic refuse their input by the same rules, in the same
// order: x first, then alfa, then beta.

#include "LogLogistic.h"
#include "Weibull.h"

#include "Desfecho.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

TEST(FormaEscala, RefusalsInTheirOrder)
{
    // The parameters and the point evaluated, with the rule text that follows the class name.
    struct Caso {
        Real alfa, beta, x;
        const char* regra;
    };
    // Each rule appears alone and with other fields also wrong, e.g. alfa 0, beta 0, x -1 must
    // name only x; x = 0 is refused, so x must be strictly positive.
    const Caso casos[] = {
        {1, 1, 0, "Probabilidade deve ser maior que zero"},
        {0, 0, -1, "Probabilidade deve ser maior que zero"},
        {0, 1, 1, "Parâmetro alfa deve ser maior que zero"},
        {-2, 0, 1, "Parâmetro alfa deve ser maior que zero"},
        {1, 0, 1, "Parâmetro beta deve ser maior que zero"},
        {1, -3, 1, "Parâmetro beta deve ser maior que zero"},
    };
    using Fabrica = std::function<std::unique_ptr<TContinua>(Real, Real)>;
    // Both classes are built through the continuous base, so Acumulada and Densidade reach each
    // override.
    const std::pair<const char*, Fabrica> distribuicoes[] = {
        {"Weibull", [](Real a, Real b) { return std::make_unique<TWeibull>(a, b); }},
        {"Log-logistic", [](Real a, Real b) { return std::make_unique<TLogLogistic>(a, b); }},
    };
    for (const auto& [nome, fabrica] : distribuicoes) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(::testing::Message() << nome << " alfa=" << c.alfa << " beta=" << c.beta << " x=" << c.x);
            const auto d = fabrica(c.alfa, c.beta);
            const std::string mensagem = std::string(nome) + ": " + c.regra;
            // MensagemDeFalha returns an empty string when nothing is thrown, so a call that
            // succeeds fails the comparison.
            EXPECT_EQ(MensagemDeFalha([&] { d->Acumulada(c.x); }), mensagem);
            EXPECT_EQ(MensagemDeFalha([&] { d->Densidade(c.x); }), mensagem);
        }
    }
}
