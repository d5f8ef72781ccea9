/*
 * Elementary functions on CReal that report domain errors and non-finite results as the
 * checked-arithmetic exceptions; Power reduces to checked products or to Exp and Ln.
 */
#include "MathFunctions.h"

#include "Exceptions.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr Real LargestWholeExponent = 2147483647;

} // namespace

CReal Exp(CReal x)
{
    const Real result = std::exp(x.Value());
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

CReal Ln(CReal x)
{
    if (x == 0)
        throw EZeroDivide();
    if (x < 0 || std::isnan(x.Value()))
        throw EInvalidOp();
    return std::log(x.Value());
}

CReal Sqrt(CReal x)
{
    if (x < 0 || std::isnan(x.Value()))
        throw EInvalidOp();
    return std::sqrt(x.Value());
}

CReal Power(CReal base, CReal exponent)
{
    if (exponent == 0)
        return 1;
    if (base == 0 && exponent > 0)
        return 0;
    if (std::trunc(exponent.Value()) == exponent && std::fabs(exponent.Value()) <= LargestWholeExponent) {
        auto bits = static_cast<std::uint32_t>(std::fabs(exponent.Value()));
        CReal result = 1;
        CReal square = base;
        // Square-and-multiply: for exponent 5 (binary 101), result takes base, then base^4 after
        // two squarings.
        for (;;) {
            if (bits & 1U)
                result *= square;
            bits >>= 1U;
            // Breaking before squaring skips a final square that could overflow needlessly.
            if (bits == 0)
                break;
            square *= square;
        }
        // A positive power that underflowed to 0 makes this reciprocal raise EZeroDivide.
        return exponent < 0 ? 1 / result : result;
    }
    return Exp(exponent * Ln(base));
}
