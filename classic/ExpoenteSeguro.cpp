#include "ExpoenteSeguro.h"

#include <cmath>

// Why the bound holds. Let q = base and e >= 1 whole. Power(q, -e) forms
// R = q^e by square-and-multiply and returns 1 / R. Every factor lies in
// [0, 1], so no squaring or product overflows; the one operation that can
// fail is the reciprocal, and 1 / R stays finite whenever R > 2^-16384 (the
// reciprocal of the largest real is just above 2^-16384).
//
// Claim: if q^e >= 1.003 * 2^-16384, then R > 2^-16384.
// Count roundings: the running square that stands for q^(2^j) has gone
// through 2^j - 1 of them (squaring doubles its operand's count and adds one),
// and a partial result standing for q^f through at most f - 1 (the first
// product, by 1, is exact). So every value computed on the way stands for some
// q^f with f <= e and carries at most e - 1 rounding factors (1 + d). When the
// exact result of a product is at least 2^-16384, |d| <= 2^-62: 2^-64 for
// normal values, and below 2^-16382 the spacing is 2^-16445, half of which is
// 2^-62 * 2^-16384. Induction over the steps: the operands of a step are at
// least their exact powers times (1 - 2^-62)^(count), so its exact result is
// at least q^e (1 - 2^-62)^e >= q^e (1 - 2^-30) (as e < 2^32), which exceeds
// 2^-16384; that step is then rounded with |d| <= 2^-62 as well. The last
// step gives R > 2^-16384.
//
// The hypothesis q^e >= 1.003 * 2^-16384 reads e * ln(1/q) <= 16384 ln 2 -
// ln 1.003 = 11356.5204...; the bound below takes e <= 11356.52 / ln(1/q),
// which leaves room for the last-bit error of the logarithm. Nothing is
// assumed about whether R decreases with e: near the threshold rounding alone
// decides, and callers that need the first failure evaluate the exponents
// beyond the bound one by one.
//
// Those are few. By the same count, taken upwards, once q^e <= (1 - 2^-30)
// 2^-16384 the computed R is at most q^e (1 + 2^-30) plus 2^-16439 from the
// products that fell below the normal range, so R <= 2^-16384 and the power
// fails. The first failure therefore lies within 0.0035 / ln(1/q) + 2
// exponents beyond the bound: at most about 700 for a bound below 2^31.
namespace {

// Just below 16384 ln 2 = 11356.5234..., by the margin above.
constexpr Real LogaritmoLimite = 11356.52L;

} // namespace

std::int64_t MaiorExpoenteSeguro(Real base, std::int64_t limite)
{
    if (base == 1)
        return limite;
    if (base == 0)
        return 0;
    const Real seguro = LogaritmoLimite / -std::log(base);
    return seguro < static_cast<Real>(limite) ? static_cast<std::int64_t>(seguro) : limite;
}
