#include "AlemDoLimite.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/negative_binomial.hpp>

namespace {

using boost::math::binomial_distribution;
using boost::math::negative_binomial_distribution;

// Boost's masses fail with overflow for p below about 2^-16350 (they divide by
// p(1 - p) on the way), although the mass itself is representable. Below this
// bound 1 - p rounds to 1 even raised to any admitted power, and a product of
// two or more factors p, times a coefficient of at most 2^32 per factor, lies
// below the smallest denormal; what is left is exact enough to write down.
constexpr Real PMinusculo = 0x1p-16000L;

} // namespace

// C(n, k) p^k (1 - p)^(n - k); for a minute p only k = 0 (mass 1) and
// k = 1 (mass n p) leave something.
Real MassaBinomial(std::int32_t n, Real p, std::int32_t k)
{
    if (p < PMinusculo)
        return k == 0 ? 1 : k == 1 ? n * p : 0;
    return pdf(binomial_distribution<Real>(n, p), static_cast<Real>(k));
}

Real AcumuladaBinomial(std::int32_t n, Real p, std::int32_t k)
{
    return cdf(binomial_distribution<Real>(n, p), static_cast<Real>(k));
}

// C(n + k - 1, k) p^n (1 - p)^k; for a minute p only n = 1 leaves
// something, p itself.
Real MassaBinomialNegativa(std::int32_t n, Real p, std::int32_t k)
{
    if (p == 1)
        return k == 0 ? 1 : 0;
    if (p < PMinusculo)
        return n == 1 ? p : 0;
    return pdf(negative_binomial_distribution<Real>(n, p), static_cast<Real>(k));
}

Real AcumuladaBinomialNegativa(std::int32_t n, Real p, std::int32_t k)
{
    if (p == 0)
        return 0;
    if (p == 1)
        return 1;
    return cdf(negative_binomial_distribution<Real>(n, p), static_cast<Real>(k));
}
