#pragma once

// The true values of a distribution whose parameters were already checked by
// its page's rules: every figure within about 1e-15 relative of the exact
// value, far tails included. The classic classes keep the page's own
// algorithms; this contract serves the analysis window and the command line.
//
// The public operations check their arguments, answer outside the support
// themselves (density 0, probabilities 0 or 1) and turn every failure of the
// numerical routines into a Portuguese message naming the quantity. Each
// distribution implements only the protected operations, for points inside
// its support.

#include "Real.h"

#include <optional>
#include <string>

class TVerdadeira {
public:
    explicit TVerdadeira(std::string nome) : FNome(std::move(nome)) {}
    virtual ~TVerdadeira() = default;

    // The page's display name, which begins every message.
    const std::string& Nome() const noexcept { return FNome; }
    virtual bool Discreta() const noexcept = 0;
    // The ends of the support, possibly infinite.
    virtual Real Minimo() const noexcept = 0;
    virtual Real Maximo() const noexcept = 0;

    // f(x): the density, or the mass on a discrete distribution, where x must
    // be a whole number (as a, b and the integer results below).
    Real Densidade(Real x) const;
    // P(X <= x).
    Real Acumulada(Real x) const;
    // P(X > x), computed directly, never as 1 - P(X <= x).
    Real Cauda(Real x) const;
    // P(a <= X <= b), both ends included; 0 when b < a.
    Real Intervalo(Real a, Real b) const;
    // The natural logarithms of the four above, also where the value itself
    // is below the smallest normal real (P(Z > 200) = e^-20004.7...):
    // -infinity only where the value is exactly 0, outside the support.
    Real LnDensidade(Real x) const;
    Real LnAcumulada(Real x) const;
    Real LnCauda(Real x) const;
    Real LnIntervalo(Real a, Real b) const;
    // For 0 < p < 1. Continuous: the x with P(X <= x) = p. Discrete: the
    // smallest k with P(X <= k) >= p.
    Real Quantil(Real p) const;
    // For 0 < p < 1. Continuous: the x with P(X > x) = p. Discrete: the
    // smallest k with P(X > k) <= p.
    Real QuantilSuperior(Real p) const;

    // Moments that do not exist, or are infinite, are empty.
    std::optional<Real> Media() const;
    std::optional<Real> Variancia() const;
    std::optional<Real> DesvioPadrao() const;
    // The lower quantile of 1/2.
    Real Mediana() const;
    // The smallest point where the density or mass is largest; empty where
    // the largest values fill an interval or the density grows without bound.
    std::optional<Real> Moda() const;

protected:
    // Called only with x inside the support (a whole number on discrete
    // distributions) and 0 < p < 1.
    virtual Real CalculaDensidade(Real x) const = 0;
    virtual Real CalculaAcumulada(Real x) const = 0;
    virtual Real CalculaCauda(Real x) const = 0;
    virtual Real CalculaQuantil(Real p) const = 0;
    virtual Real CalculaQuantilSuperior(Real p) const = 0;
    virtual std::optional<Real> CalculaMedia() const = 0;
    virtual std::optional<Real> CalculaVariancia() const = 0;
    virtual std::optional<Real> CalculaModa() const = 0;
    // The logarithms, called only where the value (the density, P(X <= x)
    // or P(X > x)) came out below the smallest normal real, 0 included. The
    // logarithm of that value unless a distribution forms it in log space.
    virtual Real CalculaLnDensidade(Real x) const;
    virtual Real CalculaLnAcumulada(Real x) const;
    virtual Real CalculaLnCauda(Real x) const;
    // The lower quantile of 1/2 unless a distribution knows it better.
    virtual Real CalculaMediana() const;
    // The square root of the variance, unless a distribution can give it
    // where the variance itself leaves the range.
    virtual std::optional<Real> CalculaDesvioPadrao() const;
    // P(a <= X <= b) for Minimo() <= a <= b <= Maximo(), a < b on a
    // continuous distribution. Where the two tails' difference cancels, it
    // is taken from the masses or the density instead (Intervalo.cpp).
    virtual Real CalculaIntervalo(Real a, Real b) const;
    // The density integrated over [a, b], finite ends inside the support,
    // where a distribution has a way cheaper than the contract's rule, which
    // takes the whole density at every node; empty to leave it to the rule.
    virtual std::optional<Real> CalculaIntegralDaDensidade(Real a, Real b) const;
    // A point inside the support where the density is not smooth, which the
    // integration of an interval must not straddle.
    virtual std::optional<Real> PontoDeQuebra() const;

private:
    void ValidaPonto(Real x, const char* nome) const;
    void ValidaProbabilidade(Real p) const;
    bool AbaixoDoSuporte(Real x) const;
    bool AcimaDoSuporte(Real x) const;
    // The last point at or below x that can carry mass: x itself on a
    // continuous distribution, x - 1 for "below a" on a discrete one.
    Real AntesDe(Real a) const;
    // ln P(a <= X <= b) of a continuous distribution from its density, for
    // an interval below the normal range too narrow for a difference of
    // tails.
    Real LnIntervaloEstreito(Real a, Real b) const;

    template <typename Calculo>
    auto Avalia(const char* quantidade, Calculo calculo) const;

    // The tails at points that may lie outside the support.
    Real AcumuladaAte(Real x) const;
    Real CaudaAlem(Real x) const;
    // The interval as the difference of the two tails on the side where
    // both are small, with its condition: the sum of the two terms over
    // their difference, which multiplies their rounding errors.
    struct TDiferenca {
        Real Valor;
        Real Condicao;
    };
    TDiferenca Diferenca(Real antes, Real b) const;
    Real SomaDasMassas(Real a, Real b) const;
    std::optional<Real> IntegralDaDensidade(Real a, Real b) const;

    const std::string FNome;
};
