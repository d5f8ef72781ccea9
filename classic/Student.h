/*
 * Declares Student's t distribution with nu degrees of freedom; only validation is defined,
 * placing no bound on x and throwing only when nu is not positive.
 */
#pragma once

#include "Distribuicao.h"

// Student's t distribution with nu degrees of freedom, nu > 0 and not
// necessarily whole.
class TStudent final : public TRegrasContinuas {
public:
    explicit TStudent(Real grausDeLiberdade) : FGrausDeLiberdade(grausDeLiberdade) {}

    std::uint8_t NumParametros() const noexcept override { return 1; }
    std::string NomeParametro1() const override { return "ν"; }
    std::string NomeParametro2() const override { return ""; }
    std::string NomeParametro3() const override { return ""; }
    Real Parametro1() const noexcept override { return FGrausDeLiberdade; }
    Real Parametro2() const noexcept override { return 0; }
    Real Parametro3() const noexcept override { return 0; }
    std::string Nome() const override { return "t de Student"; }

    void Valida(Real x) const override;
    void ValidaParametros() const override;

private:
    // Tested as !(nu > 0), so a NaN is refused along with zero and negatives.
    const Real FGrausDeLiberdade;
};
