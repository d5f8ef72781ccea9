// The text of a probability beside its logarithm: below the normal range a
// power of ten, from the logarithm, at the digits asked and with the
// regional separator.

#include "TextoDaProbabilidade.h"

#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The window's regional separator, given back afterwards to the suites
// that read numbers with the point.
class TextoComVirgula : public testing::Test {
protected:
    void SetUp() override
    {
        FAnterior = DecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(FAnterior); }

private:
    char FAnterior = '.';
};

TEST_F(TextoComVirgula, ValuesBelowTheRangeComeFromTheirLogarithm)
{
    const Real infinito = std::numeric_limits<Real>::infinity();
    const struct {
        Real valor;
        Real ln;
        int algarismos;
        const char* texto;
    } casos[] = {
        // P(Z > 200) of the standard normal, which the real holds as 0.
        {0, -20006.21728089819040209310219L, 10, "2,571764212E-8689"},
        {0, -20006.21728089819040209310219L, 3, "2,57E-8689"},
        // A mantissa that rounds up to 10 moves to the next power.
        {0, -11510.62287987723537440593928L, 5, "1E-4999"},
        // A denormal has lost digits; its logarithm has not.
        {1.5e-4940L, -11374.36489428247751466690L, 10, "1,5E-4940"},
        // An exponent beyond any whole number the text can carry (the
        // random driver reached ln P = -1.66e4886): the power itself.
        {0, -1e30L, 10, "10^(-4,342944819E29)"},
        // Normal values and an exact 0 as the general text shows them.
        {0.25L, std::log(0.25L), 10, "0,25"},
        {0, -infinito, 10, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoDaProbabilidade(c.valor, c.ln, c.algarismos), c.texto);
    }
}

} // namespace
