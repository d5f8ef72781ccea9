/*
 * Checks the runtime's Exp, Ln, Sqrt and Power against tables whose rows hold either the printed
 * result or the message of the failure the call must raise. The elementary functions are compared
 * to 15 digits with Close, since the platform's results may miss the nearest real. Power is
 * compared with Exact, to every digit. The Power table follows the order in which Power picks a
 * method, so a row placed early also shows that no later method decides it.
 */
#include "MathFunctions.h"
#include "Outcome.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

struct FunctionCase {
    const char* Name;
    CReal (*Apply)(CReal);
    Real Argument;
    std::string Expected;
};

struct PowerCase {
    const char* Name;
    Real Base;
    Real Exponent;
    std::string Expected;
};

} // namespace

TEST(ElementaryFunctions, ValuesAndFailures)
{
    // The exp rows bracket ln of the largest real, 11356.5234062941: 11356.5234 lies just under it
    // and gives 1.1897e+4932, while 11356.5235 lies just over and overflows. Ln of zero of either
    // sign is a division by zero, and ln of any negative value, however small, is an invalid
    // operation. Sqrt of -0 keeps the sign.
    const FunctionCase cases[] = {
        {"exp 0", Exp, 0, "1"},
        {"exp 1", Exp, 1, "2.71828182845905"},
        {"exp -1", Exp, -1, "0.367879441171442"},
        {"exp just below ln of the largest real", Exp, 11356.5234L, "1.1897240070395e+4932"},
        {"exp just above ln of the largest real", Exp, 11356.5235L, Overflow},
        {"exp 20000", Exp, 20000, Overflow},
        {"exp very negative", Exp, -20000, "0"},
        {"ln 1", Ln, 1, "0"},
        {"ln e", Ln, E, "1"},
        {"ln largest real", Ln, LDBL_MAX, "11356.5234062941"},
        {"ln smallest denormal", Ln, LDBL_TRUE_MIN, "-11398.8053843083"},
        {"ln 0", Ln, 0, ZeroDivide},
        {"ln -0", Ln, -0.0L, ZeroDivide},
        {"ln -1", Ln, -1, InvalidOp},
        {"ln of the negative smallest denormal", Ln, -LDBL_TRUE_MIN, InvalidOp},
        {"sqrt 4", Sqrt, 4, "2"},
        {"sqrt 2", Sqrt, 2, "1.4142135623731"},
        {"sqrt 0", Sqrt, 0, "0"},
        {"sqrt -0", Sqrt, -0.0L, "-0"},
        {"sqrt -1", Sqrt, -1, InvalidOp},
        {"sqrt of the negative smallest denormal", Sqrt, -LDBL_TRUE_MIN, InvalidOp},
    };
    for (const FunctionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Outcome([&] { return Close(c.Apply(c.Argument)); }), c.Expected);
    }
}

// The four cases in the order they are tried. Whole exponents multiply out
// exactly as square-and-multiply from the lowest bit does; the expected
// values of inexact powers were worked out by replaying that sequence of
// roundings with exact rationals.
TEST(Power, TriesItsFourCasesInOrder)
{
    // Where cases overlap the order decides: 0^0 stops at case 1 before case 2 could give 0. A
    // negative whole exponent gives the reciprocal of the positive power, so 0^-1 divides by zero
    // and e^-11357 overflows in e^11357. In the same way 2^-16445 overflows, and 0,5^-20000
    // divides by a power that underflowed to 0. Exponents past 2147483647, such as 2^31, leave
    // case 3 for exp(y ln x), where a negative base has no logarithm and fails even for -1.
    const PowerCase cases[] = {
        // 1. Exponent 0, whatever the base.
        {"5^0", 5, 0, "1"},
        {"0^0", 0, 0, "1"},
        {"0^-0", 0, -0.0L, "1"},
        {"-3^-0", -3, -0.0L, "1"},
        {"max^0", LDBL_MAX, 0, "1"},
        // 2. Base 0, positive exponent.
        {"0^2,5", 0, 2.5, "0"},
        {"0^3", 0, 3, "0"},
        {"-0^0,5", -0.0L, 0.5, "0"},
        {"0^1E4000", 0, 1e4000L, "0"},
        // 3. Whole exponent up to 2147483647 in magnitude.
        {"2^10", 2, 10, "1024"},
        {"2^-2", 2, -2, "0.25"},
        {"-2^3", -2, 3, "-8"},
        {"-2^4", -2, 4, "16"},
        {"-2^-3", -2, -3, "-0.125"},
        {"3^40 is exact", 3, 40, "12157665459056928801"},
        {"3^-40", 3, -40, Exact(0xC236AA871BDA831Fp-127L)},
        {"-3^41", -3, 41, Exact(-0xFD150E7B3DAFDC32p1L)},
        {"e^5", E, 5, Exact(0x9469C4CB819C78FCp-56L)},
        {"e^-1", E, -1, Exact(0xBC5AB1B16779BE35p-65L)},
        {"e^11356", E, 11356, Exact(0x97AE01B5ED4A3F11p16320L)},
        {"e^-11356 is a denormal", E, -11356, Exact(0xD808BEEB1B2BDEB0p-16447L)},
        {"e^11357", E, 11357, Overflow},
        {"e^-11357: the positive power overflows first", E, -11357, Overflow},
        {"2^16383", 2, 16383, Exact(0x1p16383L)},
        {"2^16384", 2, 16384, Overflow},
        {"2^-16445 although it is the smallest denormal", 2, -16445, Overflow},
        {"0^-1", 0, -1, ZeroDivide},
        {"0^-2", 0, -2, ZeroDivide},
        {"-0^-1", -0.0L, -1, ZeroDivide},
        {"0,5^20000 underflows silently", 0.5, 20000, "0"},
        {"0,5^-20000: the positive power underflowed to 0", 0.5, -20000, ZeroDivide},
        {"-1^2147483647", -1, 2147483647, "-1"},
        {"-1^-2147483647", -1, -2147483647, "-1"},
        {"1,5^2147483647", 1.5, 2147483647, Overflow},
        // 4. exp(exponent * ln(base)).
        {"-1^2147483648 is off the whole path", -1, 2147483648.0L, InvalidOp},
        {"-1^-2147483648 is off the whole path", -1, -2147483648.0L, InvalidOp},
        {"1^2147483648", 1, 2147483648.0L, "1"},
        {"2^2147483648", 2, 2147483648.0L, Overflow},
        {"0,5^2147483648", 0.5, 2147483648.0L, "0"},
        {"1^0,5", 1, 0.5, "1"},
        {"-2^0,5", -2, 0.5, InvalidOp},
        {"-8^(1/3)", -8, 1.0L / 3, InvalidOp},
        {"0^-0,5", 0, -0.5, ZeroDivide},
        {"0^-2147483648", 0, -2147483648.0L, ZeroDivide},
        {"2^1000000,5", 2, 1000000.5L, Overflow},
        {"2^-1000000,5 is below the range", 2, -1000000.5L, "0"},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Outcome([&] { return Exact(Power(c.Base, c.Exponent)); }), c.Expected);
    }
}
