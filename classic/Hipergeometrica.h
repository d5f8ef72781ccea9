/*
 * Declares the hypergeometric distribution over three whole counts, reported through the generic
 * accessors as reals, with only its validation defined. Valida throws for a negative count and
 * then requires N > 0, 0 <= K <= N and 0 <= n <= N.
 */
#pragma once

#include "Distribuicao.h"

// Number of successes among n draws without replacement from a population
// of N that holds K successes.
class THipergeometrica final : public TRegrasDiscretas {
public:
    THipergeometrica(std::int32_t populacao, std::int32_t sucessos, std::int32_t retiradas)
        : FPopulacao(populacao), FSucessos(sucessos), FRetiradas(retiradas)
    {
    }

    std::uint8_t NumParametros() const noexcept override { return 3; }
    std::string NomeParametro1() const override { return "N"; }
    std::string NomeParametro2() const override { return "K"; }
    std::string NomeParametro3() const override { return "n"; }
    Real Parametro1() const noexcept override { return FPopulacao; }
    Real Parametro2() const noexcept override { return FSucessos; }
    Real Parametro3() const noexcept override { return FRetiradas; }
    std::string Nome() const override { return "Hipergeométrica"; }

    // Returns nothing: every failure is an Exception, so a caller cannot test a result.
    void Valida(std::int32_t x) const override;
    void ValidaParametros() const override;

private:

    const std::int32_t FPopulacao;
    const std::int32_t FSucessos;
    const std::int32_t FRetiradas;
};
