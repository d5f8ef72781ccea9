#include "Checked.h"
#include "Outcome.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Limits of the extended type: the largest finite real, the smallest normal and the smallest
// denormal, the edges where the rows below cross or stay inside the range.
constexpr Real Max = LDBL_MAX;
constexpr Real SmallestNormal = LDBL_MIN;
constexpr Real SmallestDenormal = LDBL_TRUE_MIN;

using Operation = CReal (*)(CReal, CReal);
const Operation Add = [](CReal a, CReal b) { return a + b; };
const Operation Subtract = [](CReal a, CReal b) { return a - b; };
const Operation Multiply = [](CReal a, CReal b) { return a * b; };
const Operation Divide = [](CReal a, CReal b) { return a / b; };
// The compound forms get rows of their own, so that *= and /= are checked as well as * and /.
const Operation MultiplyInPlace = [](CReal a, CReal b) { return a *= b; };
const Operation DivideInPlace = [](CReal a, CReal b) { return a /= b; };

struct OperationCase {
    const char* Name;
    Operation Apply;
    Real A;
    Real B;
    std::string Expected;
};

} // namespace

TEST(CReal, FailsAtTheOperationThatLeavesTheRange)
{
    const OperationCase cases[] = {
        {"max + max", Add, Max, Max, Overflow},
        {"-max - max", Subtract, -Max, Max, Overflow},
        {"max * 2", Multiply, Max, 2, Overflow},
        {"max * -2", Multiply, Max, -2, Overflow},
        {"max / 0.5", Divide, Max, 0.5, Overflow},
        {"max *= max", MultiplyInPlace, Max, Max, Overflow},
        {"1 / 0", Divide, 1, 0, ZeroDivide},
        {"-1 / 0", Divide, -1, 0, ZeroDivide},
        {"1 / -0", Divide, 1, -0.0L, ZeroDivide},
        {"denormal / 0", Divide, SmallestDenormal, 0, ZeroDivide},
        {"1 /= 0", DivideInPlace, 1, 0, ZeroDivide},
        {"0 / 0", Divide, 0, 0, InvalidOp},
        {"-0 / 0", Divide, -0.0L, 0, InvalidOp},
        {"0 /= 0", DivideInPlace, 0, 0, InvalidOp},
        // Underflow and inexact results pass silently.
        {"smallest normal squared", Multiply, SmallestNormal, SmallestNormal, "0"},
        {"smallest normal / 4 is a denormal", Divide, SmallestNormal, 4, Exact(SmallestNormal / 4)},
        {"half the smallest denormal", Divide, SmallestDenormal, 2, "0"},
        {"max + 1", Add, Max, 1, Exact(Max)},
        {"max - max", Subtract, Max, Max, "0"},
        {"1 / 3", Divide, 1, 3, Exact(1.0L / 3)},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rounding alone is no failure here: "max + 1" must come back as Max itself, and "max -
        // max" as 0.
        EXPECT_EQ(Outcome([&] { return Exact(c.Apply(c.A, c.B)); }), c.Expected);
    }
}

TEST(CReal, WidensMixedOperandsExactly)
{
    // Each row would go wrong if an operand were narrowed or the sum done in the operand's own
    // type. 2147483647 + 1 would overflow an int, and 18446744073709551615 needs more bits than a
    // double's 53-bit significand keeps.
    EXPECT_EQ(Exact(CReal(1) * 0.1), Exact(static_cast<Real>(0.1))) << "a double operand must keep its binary value";
    EXPECT_EQ(Exact(2147483647 + CReal(1)), "2147483648");
    EXPECT_EQ(Exact(CReal(0) + 18446744073709551615ULL), "18446744073709551615");
    EXPECT_EQ(Exact(1 / CReal(4)), "0.25");
}

TEST(ToDouble, OverflowsBeyondTheDoubleRangeOnly)
{
    struct Case {
        const char* Name;
        Real Value;
        std::string Expected;
    };
    // The largest double's last unit is 2^971, so adding 2^970 lands exactly halfway and, with
    // DBL_MAX's odd significand, rounds up past the range. Adding 2^969 rounds back down. Below
    // the smallest double, 1e-400 goes to zero and keeps its sign.
    const Case cases[] = {
        {"1E400", 1e400L, Overflow},
        {"-1E400", -1e400L, Overflow},
        {"largest real", Max, Overflow},
        {"half a unit above the largest double, rounds up", DBL_MAX + 0x1p970L, Overflow},
        {"a quarter unit above the largest double, rounds down", DBL_MAX + 0x1p969L, Exact(DBL_MAX)},
        {"largest double", DBL_MAX, Exact(DBL_MAX)},
        {"0,1 rounds to the nearest double", 0.1L, Exact(0.1)},
        {"1E-310 becomes a denormal", 1e-310L, Exact(1e-310)},
        {"1E-400 becomes 0", 1e-400L, "0"},
        {"-1E-400 becomes -0", -1e-400L, "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Outcome([&] { return Exact(ToDouble(c.Value)); }), c.Expected);
    }
}
