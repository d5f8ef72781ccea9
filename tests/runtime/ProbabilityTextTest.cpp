/*
 * Checks that TextToProbability, under the comma separator, reads a fraction or a percentage,
 * trimming spaces and dividing by 100 after a single trailing percent sign. Any other text must
 * fail with a message that quotes it.
 */
#include "Outcome.h"
#include "ProbabilityText.h"
#include "Separator.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct ProbabilityCase {
    std::string_view Text;
    std::string Expected;
};

using TextToProbabilities = CommaSeparator;

} // namespace

TEST_F(TextToProbabilities, ReadsFractionsAndPercentages)
{
    // Values above 1, such as 150%, are read rather than rejected. The point is not a decimal
    // separator here, so "0.95" fails.
    const ProbabilityCase cases[] = {
        {"0,95", "0.95"},
        {" 0,95 ", "0.95"},
        {"95%", "0.95"},
        {"95 %", "0.95"},
        {"2,5%", "0.025"},
        {"1e-3%", "1e-05"},
        {"150%", "1.5"},
        {"", "'' is not a valid probability"},
        {"%", "'%' is not a valid probability"},
        {"95%%", "'95%%' is not a valid probability"},
        {"% 95", "'% 95' is not a valid probability"},
        {"0.95", "'0.95' is not a valid probability"},
        {"abc", "'abc' is not a valid probability"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Outcome([&] { return Close(TextToProbability(c.Text)); }), c.Expected) << c.Text;
}
