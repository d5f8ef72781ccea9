#include "NumberText.h"
#include "Separator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

namespace {

struct GeneralCase {
    Real Value;
    int Precision;
    std::string Expected;
};

struct FixedCase {
    Real Value;
    int Precision;
    int Decimals;
    std::string Expected;
};

// The results of the Exponencial page for x = 2 and Média = 2, as the window
// holds them: doubles.
constexpr double F = 0.6321205588285577;
constexpr double f = 0.18393972058572117;

using GeneralTexts = CommaSeparator;
using FixedTexts = CommaSeparator;
using TextsWithPoint = PointSeparator;

} // namespace

TEST_F(GeneralTexts, PlainFromTenToTheMinus4ToPrecisionDigits)
{
    const GeneralCase cases[] = {
        {0.5, 15, "0,5"},
        {0.0001, 15, "0,0001"},
        {0.00001, 15, "1E-5"},
        {1e20, 15, "1E20"},
        {36.79, 15, "36,79"},
        {0, 15, "0"},
        {-0.0L, 15, "0"},
        {3.5, 15, "3,5"},
        {0.05, 15, "0,05"},
        {-36.79, 15, "-36,79"},
        {1.5e-7, 15, "1,5E-7"},
        {-1e-300, 15, "-1E-300"},
        {0.001234, 15, "0,001234"},
        {2.5, 15, "2,5"},
        {10, 15, "10"},
        {1e10, 15, "10000000000"},
        {1e15, 15, "1E15"},
        {123456789012345, 15, "123456789012345"},
        {1234567890123456, 15, "1,23456789012346E15"},
        {1.2345678901234567, 15, "1,23456789012346"},
        {2.9999999999999996, 15, "3"},
        {0.1, 15, "0,1"},
        {LDBL_MAX, 15, "1,18973149535723E4932"},
        {LDBL_TRUE_MIN, 15, "3,64519953188247E-4951"},
        // A carry can move the value across the bounds of the plain form.
        {999999999999999.5, 15, "1E15"},
        {0.00009999999999999999L, 15, "0,0001"},
        // The digits are those of the exact binary value.
        {0.1, 17, "0,10000000000000001"},
        {0.1L, 21, "0,100000000000000000001"},
        // Other precisions, as the fixed text's fallback uses them.
        {12345.6, 4, "1,235E4"},
        {1234, 4, "1234"},
        {100000, 4, "1E5"},
        {0.00001, 4, "1E-5"},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(GeneralText(c.Value, c.Precision), c.Expected);
    }
}

TEST_F(GeneralTexts, RoundsHalvesAwayFromZero)
{
    const GeneralCase cases[] = {
        {0.125, 2, "0,13"},
        {-0.125, 2, "-0,13"},
        {0.375, 2, "0,38"},
        {2.5, 1, "3"},
        {-2.5, 1, "-3"},
        {1234.5, 4, "1235"},
        {2.675, 3, "2,67"},
    };
    for (const GeneralCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(GeneralText(c.Value, c.Precision), c.Expected);
    }
}

// The page memory's texts: what is restored must read back as the value
// that was stored, and a value that 15 digits already give keeps the text
// it has always had.
TEST_F(GeneralTexts, ExactTextsReadBackAsTheSameValue)
{
    struct ExactCase {
        Real Value;
        std::string Expected;
    };
    const ExactCase cases[] = {
        {0, "0"},
        {2, "2"},
        {TextToReal("0,6321"), "0,6321"},
        {TextToReal("63,21"), "63,21"},
        {TextToReal("-36,79"), "-36,79"},
        {1e20L, "1E20"},
        {0.1L, "0,1"},
        {TextToReal("4,494E309"), "4,494E309"},
        {LDBL_TRUE_MIN, "3,64519953188247E-4951"},
        // More than 15 digits where the value needs them.
        {TextToReal("0,12345678901234567"), "0,12345678901234567"},
        {TextToReal("-2,2250738585072014E-308"), "-2,2250738585072014E-308"},
        {TextToReal("1E-4000"), "1E-4000"},
        {TextToReal("1E400"), "1E400"},
        {0.1, "0,10000000000000000555"},
        {1.0L + LDBL_EPSILON, "1,0000000000000000001"},
        {1.0L / 3, "0,33333333333333333334"},
        {TextToReal("15,5000000000000000035"), "15,5000000000000000035"},
        // 15 digits give a smaller value; 16 to 18 round beyond the range.
        {LDBL_MAX, "1,189731495357231765E4932"},
    };
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(ExactGeneralText(c.Value), c.Expected);
        EXPECT_EQ(TextToReal(c.Expected), c.Value);
    }
}

TEST_F(FixedTexts, ExamplesOfTheWindow)
{
    const FixedCase cases[] = {
        {F, 16, 4, "0,6321"},
        {f, 16, 4, "0,1839"},
        {1, 16, 4, "1,0000"},
        {63.21205588, 4, 2, "63,21"},
        {100, 4, 2, "100,00"},
        {12345.6, 4, 2, "1,235E4"},
        // Precision 14.
        {F, 16, 14, "0,63212055882856"},
        {f, 16, 14, "0,18393972058572"},
        // Percentages: the product is formed in extended precision.
        {static_cast<Real>(F) * 100, 4, 2, "63,21"},
        {static_cast<Real>(f) * 100, 4, 2, "18,39"},
        {100000, 4, 2, "1E5"},
        {50, 4, 2, "50,00"},
        {0.5, 16, 4, "0,5000"},
        {1000, 16, 4, "1000,0000"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FixedText(c.Value, c.Precision, c.Decimals), c.Expected);
    }
}

// Halves go away from zero, judged on the exact binary value: the double
// 2,675 lies below the half, the double 2,665 above it, and their extended
// neighbours the other way round for 2,665 and 1,0005.
TEST_F(FixedTexts, RoundsHalvesAwayFromZeroOnTheExactValue)
{
    const FixedCase cases[] = {
        {2.675, 16, 2, "2,67"},
        {2.675L, 16, 2, "2,67"},
        {2.665, 16, 2, "2,67"},
        {2.665L, 16, 2, "2,66"},
        {1.0005, 16, 3, "1,000"},
        {1.0005L, 16, 3, "1,001"},
        {0.125, 16, 2, "0,13"},
        {-0.125, 16, 2, "-0,13"},
        {0.375, 16, 2, "0,38"},
        {0.5, 16, 0, "1"},
        {-0.5, 16, 0, "-1"},
        {1.5, 16, 0, "2"},
        {2.5, 16, 0, "3"},
        {0.25, 1, 4, "0,3000"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FixedText(c.Value, c.Precision, c.Decimals), c.Expected);
    }
}

TEST_F(FixedTexts, ZerosCarriesAndTheScientificFallback)
{
    const FixedCase cases[] = {
        // A value that rounds to zero has no sign.
        {0, 16, 4, "0,0000"},
        {-0.0L, 16, 4, "0,0000"},
        {0, 16, 0, "0"},
        {-0.001, 16, 2, "0,00"},
        {-0.004999, 16, 2, "0,00"},
        {-0.4, 16, 0, "0"},
        {1e-20, 16, 14, "0,00000000000000"},
        {LDBL_TRUE_MIN, 16, 14, "0,00000000000000"},
        // Carries into a new leading digit.
        {9.9996, 4, 3, "10,000"},
        {9.9996, 16, 3, "10,000"},
        {-9.9996, 16, 3, "-10,000"},
        {0.99996, 16, 4, "1,0000"},
        {99.996, 4, 2, "100,00"},
        {0.005, 16, 2, "0,01"},
        // At most P significant digits, padded to D decimals.
        {123.456, 4, 2, "123,50"},
        {1.23456789, 4, 6, "1,235000"},
        {12.345678901234567, 16, 14, "12,34567890123457"},
        {1234567890123456, 16, 2, "1234567890123456,00"},
        // More than P digits before the separator: the general text with P.
        {1e16, 16, 2, "1E16"},
        {9999.4, 4, 2, "9999,00"},
        {9999.6, 4, 2, "1E4"},
        {99999.4, 4, 2, "1E5"},
        {123456, 4, 0, "1,235E5"},
        {-12345.6, 4, 2, "-1,235E4"},
        {LDBL_MAX, 16, 14, "1,189731495357232E4932"},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        EXPECT_EQ(FixedText(c.Value, c.Precision, c.Decimals), c.Expected);
    }
}

TEST_F(TextsWithPoint, WritesThePoint)
{
    EXPECT_EQ(GeneralText(0.5), "0.5");
    EXPECT_EQ(GeneralText(1.5e-7), "1.5E-7");
    EXPECT_EQ(GeneralText(-36.79), "-36.79");
    EXPECT_EQ(ExactGeneralText(TextToReal("0.12345678901234567")), "0.12345678901234567");
    EXPECT_EQ(FixedText(63.21205588, 4, 2), "63.21");
    EXPECT_EQ(FixedText(-0.001, 16, 2), "0.00");
    EXPECT_EQ(FixedText(12345.6, 4, 2), "1.235E4");
}

TEST_F(FixedTexts, OutOfRangeFormatsAreBroughtIntoRange)
{
    EXPECT_EQ(GeneralText(7.5, 0), "8");
    EXPECT_EQ(GeneralText(-0.00001, -3), "-1E-5");
    EXPECT_EQ(FixedText(2.5, 0, 2), "3,00");
    EXPECT_EQ(FixedText(0.5, 16, -1), "1");
}
