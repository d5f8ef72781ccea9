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

protected:
    // The lower and the upper quantile of p, searched from inicio, a point
    // near it; any value, even infinite or not a number, is taken.
    Real QuantilBuscado(Real p, Real inicio) const;
    Real QuantilSuperiorBuscado(Real p, Real inicio) const;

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

// The Cornish-Fisher estimate of a count distribution's quantile from its
// mean, standard deviation and skewness: mean + sd (z + skewness (z^2 - 1) / 6),
// z the standard normal quantile of the tail probability.
Real CornishFisher(Real media, Real desvio, Real assimetria, Real p, bool superior);
