#include "Checked.h"

#include "Exceptions.h"

#include <cmath>

namespace {

// An operation on finite operands whose result is not finite has failed:
// infinity means the exact result was beyond the range, NaN that it had none.
Real Checked(Real result)
{
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

} // namespace

Real CheckedAdd(Real a, Real b) { return Checked(a + b); }
Real CheckedSub(Real a, Real b) { return Checked(a - b); }
Real CheckedMul(Real a, Real b) { return Checked(a * b); }

Real CheckedDiv(Real a, Real b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(a / b);
}

double ToDouble(Real value)
{
    const double result = static_cast<double>(value);
    if (std::isinf(result) && !std::isinf(value))
        throw EOverflow();
    return result;
}
