/*
 * Table-driven checks of TextToReal and TextToInt: each text goes through Outcome, whose string
 * must equal either the exactly written value or the refusal message quoting the whole input. Each
 * suite is one of the separator fixtures, so its decimal separator is set in SetUp before any case
 * runs, and SCOPED_TRACE names the text of a failing case.
 */
#include "NumberText.h"
#include "Outcome.h"
#include "Separator.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <string_view>

using namespace std::string_view_literals;

namespace {

struct ParseCase {
    std::string_view Text;
    std::string Expected;
};

// The whole input is quoted as given, spaces and embedded NULs included, so a refusal must report
// exactly the text it was handed.
std::string NotAReal(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string NotAnInteger(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// Exact writes every digit of the long double, and the non-round expectations are built with Exact
// too, so a difference in the last bit of a result shows.
std::string RealOutcome(std::string_view text)
{
    return Outcome([&] { return Exact(TextToReal(text)); });
}

std::string IntegerOutcome(std::string_view text)
{
    // std::to_string gives the signed decimal form, so hexadecimal inputs are compared by their
    // value as an int.
    return Outcome([&] { return std::to_string(TextToInt(text)); });
}

using TextToReals = CommaSeparator;
using TextToInts = CommaSeparator;
using TextToRealsWithPoint = PointSeparator;

} // namespace

TEST_F(TextToReals, AcceptsItsGrammarWithinTheExtendedRange)
{
    // Spaces around the number, a missing integer or fraction part, one sign and either exponent
    // letter are accepted. Values past the double range, such as 1E400 and LDBL_MAX, are kept;
    // values far below the smallest real become a zero with the input's sign; and a zero
    // significand takes any exponent.
    const ParseCase cases[] = {
        {"0", "0"},
        {"-0", "-0"},
        {"1,5", "1.5"},
        {"  1,5  ", "1.5"},
        {"-1,5", "-1.5"},
        {"+1,5", "1.5"},
        {",5", "0.5"},
        {"+,5", "0.5"},
        {"5,", "5"},
        {"00012", "12"},
        {"1e5", "100000"},
        {"1E5", "100000"},
        {"1E+5", "100000"},
        {"-1,5E-3", Exact(-1.5e-3L)},
        {" 2,5e2 ", "250"},
        {"0,1", Exact(0.1L)},
        {"123456789012345678901234567890", Exact(123456789012345678901234567890.0L)},
        {"1E400", Exact(1e400L)},
        {"-1E400", Exact(-1e400L)},
        {"1,18973149535723176502E4932", Exact(LDBL_MAX)},
        {"1E-4950", Exact(1e-4950L)},
        {"1E-5000", "0"},
        {"-1E-5000", "-0"},
        {"0E99999", "0"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(RealOutcome(c.Text), c.Expected);
    }
}

TEST_F(TextToReals, RefusesEverythingElseWithTheText)
{
    // Refused: a second separator, a missing sign target or exponent digits, inner spaces, the
    // point under a comma separator, hexadecimal, inf and nan, values past LDBL_MAX rather than
    // infinity, and any text after an embedded NUL.
    const std::string_view refused[] = {
        "",
        " ",
        ",",
        "+,",
        "1,2,3",
        "1E",
        "1E+",
        "E5",
        "+",
        "-",
        "+-1",
        "1 5",
        "1E 5",
        "1E5,5",
        "1e5e5",
        "1.5",
        "1.000,5",
        "1E5000",
        "-1E5000",
        "1E4933",
        "$A",
        "0x1A",
        "0x1p3",
        "inf",
        "INF",
        "nan",
        "1\0"sv,
        "1,5\0" "9"sv,
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RealOutcome(text), NotAReal(text));
    }
}

TEST_F(TextToRealsWithPoint, ReadsThePoint)
{
    // Under '.' the comma is as invalid as the point is under ','.
    const ParseCase cases[] = {
        {"1.5", "1.5"},
        {" -.5E1 ", "-5"},
        {"1,5", NotAReal("1,5")},
        {"1.2.3", NotAReal("1.2.3")},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(RealOutcome(c.Text), c.Expected);
    }
}

TEST_F(TextToInts, AcceptsDecimalAndHexadecimal)
{
    // $, x, X and 0x start hexadecimal. Up to eight hex digits are read as 32 bits, so $80000000
    // gives -2147483648 and $FFFFFFFF gives -1, while decimal text must fit in an int.
    const ParseCase cases[] = {
        {"0", "0"},
        {"123", "123"},
        {" 3", "3"},
        {"+3", "3"},
        {"-3", "-3"},
        {"-0", "0"},
        {"0012", "12"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"$A", "10"},
        {"$a", "10"},
        {"xA", "10"},
        {"XA", "10"},
        {"0xA", "10"},
        {"0XA", "10"},
        {"  $A", "10"},
        {"$0000000A", "10"},
        {"0x7FFFFFFF", "2147483647"},
        {"$80000000", "-2147483648"},
        {"$FFFFFFFF", "-1"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(IntegerOutcome(c.Text), c.Expected);
    }
}

TEST_F(TextToInts, RefusesEverythingElseWithTheText)
{
    // Unlike reals, leading spaces pass but trailing ones fail. No sign may go before or after a
    // hex prefix, and nine hex digits or a decimal past the int range is refused.
    const std::string_view refused[] = {
        "",
        " ",
        "3 ",
        "$A ",
        "+",
        "-",
        "1 2",
        "3,0",
        "3.0",
        "1e5",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$",
        "0x",
        "$G",
        "$ A",
        "-$A",
        "+$A",
        "$-A",
        "-0x1",
        "$100000000",
        "0x100000000",
        "3\0"sv,
    };
    for (std::string_view text : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IntegerOutcome(text), NotAnInteger(text));
    }
}
