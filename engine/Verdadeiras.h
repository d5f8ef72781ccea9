#pragma once

// Each distribution's true values (the contract in Verdadeira.h), one
// module a distribution, made from parameters its page's rules already
// checked.

#include "Verdadeira.h"

#include <cstdint>
#include <memory>

// True values of the beta distribution with shapes alfa, beta > 0, from the
// incomplete beta function of the numerical kernels.
std::unique_ptr<TVerdadeira> BetaVerdadeira(Real alfa, Real beta);

// True values of the binomial distribution: successes in n trials, each a
// success with probability p. p = 0 and p = 1 put all the mass on 0 and on n.
std::unique_ptr<TVerdadeira> BinomialVerdadeira(Real n, Real p);

// True values of the negative binomial distribution: failures before the
// n-th success of trials that each succeed with probability p. p = 1 puts all
// the mass on 0; with p = 0 no success ever comes, and no count has any mass:
// P(X <= x) = 0 everywhere, the quantiles and the median are +infinity, and
// the mean, variance and mode do not exist.
std::unique_ptr<TVerdadeira> BinomialNegativaVerdadeira(Real n, Real p);

// True values of the exponential distribution, by its mean.
std::unique_ptr<TVerdadeira> ExponencialVerdadeira(Real media);

// True values of the gamma distribution, by its shape alfa and scale beta.
std::unique_ptr<TVerdadeira> GamaVerdadeira(Real alfa, Real beta);

// True values of the geometric distribution: failures before the first
// success, P(X <= x) = 1 - (1 - p)^(x + 1). p = 1 puts all the mass on 0;
// with p = 0 no success ever comes, and no count has any mass: P(X <= x) = 0
// everywhere, the quantiles and the median are +infinity, and the mean,
// variance and mode do not exist.
std::unique_ptr<TVerdadeira> GeometricaVerdadeira(Real p);

// True values of the hypergeometric distribution: successes among n draws
// without replacement from a population of N holding K successes, for
// N > 0, 0 <= K <= N, 0 <= n <= N.
std::unique_ptr<TVerdadeira> HipergeometricaVerdadeira(std::int32_t populacao, std::int32_t sucessos,
                                                       std::int32_t retiradas);

// True values of the log-logistic distribution, by its shape alfa and scale beta.
std::unique_ptr<TVerdadeira> LogLogisticVerdadeira(Real alfa, Real beta);

// True values of the log-normal distribution: ln X normal with mean mu and
// standard deviation sigma > 0.
std::unique_ptr<TVerdadeira> LogNormalVerdadeira(Real mu, Real sigma);

// True values of the normal distribution, by its mean and standard deviation.
std::unique_ptr<TVerdadeira> NormalVerdadeira(Real media, Real desvioPadrao);

// True values of the Poisson distribution by its mean.
std::unique_ptr<TVerdadeira> PoissonVerdadeira(Real media);

// True values of the chi-squared distribution with k > 0 degrees of freedom.
std::unique_ptr<TVerdadeira> QuiQuadradoVerdadeira(Real grausDeLiberdade);

// True values of Snedecor's F distribution with d1, d2 > 0 degrees of freedom.
std::unique_ptr<TVerdadeira> SnedecorVerdadeira(Real d1, Real d2);

// True values of Student's t distribution with nu > 0 degrees of freedom.
std::unique_ptr<TVerdadeira> StudentVerdadeira(Real grausDeLiberdade);

// True values of the triangular distribution with minimum a, maximum b and
// mode c.
std::unique_ptr<TVerdadeira> TriangularVerdadeira(Real a, Real b, Real c);

// True values of the continuous uniform distribution on [a, b].
std::unique_ptr<TVerdadeira> UniformeVerdadeira(Real a, Real b);

// True values of the discrete uniform distribution on the whole numbers from
// i to j, both included. Every figure is a count over j - i + 1, formed
// exactly, so the results are the exact values rounded once.
std::unique_ptr<TVerdadeira> UniformeDiscretaVerdadeira(Real i, Real j);

// True values of the Weibull distribution, by its shape alfa and scale beta.
std::unique_ptr<TVerdadeira> WeibullVerdadeira(Real alfa, Real beta);
