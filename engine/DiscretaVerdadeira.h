#pragma once

#include "Verdadeira.h"

// True values of a count distribution on whole numbers from Minimo() up: the
// quantiles are searched on its own tails, from the distribution's estimate,
// by Newton steps on the logarithm of the tail kept inside a shrinking
// bracket. It settles any quantile, up to the largest real, in at most about
// a hundred evaluations of a tail, and in two or three when the estimate is
// good.
class TDiscretaVerdadeira : public TVerdadeira {
public:
    using TVerdadeira::TVerdadeira;

    bool Discreta() const noexcept final { return true; }

protected:
    Real CalculaQuantil(Real p) const final;
    Real CalculaQuantilSuperior(Real p) const final;

    // A point near the lower quantile of p (superior = false) or the upper
    // quantile of p; any value, even infinite or not a number, is taken.
    virtual Real EstimaQuantil(Real p, bool superior) const = 0;

    // The Cornish-Fisher estimate from the mean, the standard deviation and
    // the skewness: mean + sd (z + skewness (z^2 - 1) / 6), z the standard
    // normal quantile of the tail probability.
    static Real CornishFisher(Real media, Real desvio, Real assimetria, Real p, bool superior);

private:
    // The smallest whole k >= Minimo() whose lower tail reaches alvo
    // (P(X <= k) >= alvo, pelaCauda false) or whose upper tail falls to alvo
    // (P(X > k) <= alvo); +infinity when no real k does.
    Real Busca(Real inicio, Real alvo, bool pelaCauda) const;
    Real Newton(Real k, Real cauda, Real alvo, bool pelaCauda) const;
    // The tail that the rule reads, for k inside the support.
    Real Cauda(Real k, bool pelaCauda) const;
    // Whether a tail meets the rule, up to a margin for ties; the target with
    // that margin.
    static bool Cumpre(Real cauda, Real alvo, bool pelaCauda);
    static Real ComFolga(Real alvo, bool pelaCauda);
};
