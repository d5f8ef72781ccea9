// The analysis window's normal approximation as a user sees it: the check
// box on the pages that have one, the comparison in the window's number
// format and digits, the rule of thumb, the curve in the chart (by its
// data), and the state where no normal applies.

#include "JanelaDeAnalise.h"

#include "NumberText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

#include <cmath>
#include <numbers>

namespace {

// Fixture that adds helpers for the approximation check box "CBAproximacao" and its panel
// "GBAproximacao" to the analysis-window fixture.
class Aproximacao : public JanelaDeAnalise {
protected:
    QCheckBox* Caixa() const { return Controle<QCheckBox>("CBAproximacao"); }
    void Marca(bool marcada = true)
    {
        ASSERT_TRUE(Caixa()->isEnabled());
        // A click toggles the box, so it is clicked only when its state differs from the one
        // wanted; the point 8 pixels in, at mid-height, falls inside the box whatever its
        // caption's width.
        if (Caixa()->isChecked() != marcada)
            QTest::mouseClick(Caixa(), Qt::LeftButton, {}, QPoint(8, Caixa()->height() / 2));
        // ASSERT in a void helper ends only this helper, so a failed check here does not stop the
        // calling test.
        ASSERT_EQ(Caixa()->isChecked(), marcada);
    }
    bool PainelVisivel() const { return Controle<QGroupBox>("GBAproximacao")->isVisible(); }
};

// Expected texts are formatted by the same GeneralText call the window's figures use, with 10
// digits unless a count is given.
QString Numero(Real valor, int algarismos = 10)
{
    return QString::fromStdString(GeneralText(valor, algarismos));
}

Real Phi(Real z)
{
    // Standard normal distribution function from Φ(z) = ½·erfc(−z/√2); for example Φ(0) =
    // ½·erfc(0) = 0.5.
    return 0.5L * std::erfc(-z / std::numbers::sqrt2_v<Real>);
}

// P(X ≤ k) of Binomial(n; p), its masses summed.
Real BinomialAte(int n, Real p, int k)
{
    Real soma = 0;
    // Starts at C(n, 0) = 1; each pass turns C(n, j) into C(n, j + 1) by multiplying by (n − j)/(j
    // + 1), so for n = 20 it runs 1, 20, 190, …
    Real combinacoes = 1;
    for (int j = 0; j <= k; ++j) {
        // With p = 0 and j = 0, pow(0, 0) is 1, so all the mass sits at 0 and the sum is 1 for any
        // k ≥ 0.
        soma += combinacoes * std::pow(p, static_cast<Real>(j)) * std::pow(1 - p, static_cast<Real>(n - j));
        combinacoes = combinacoes * (n - j) / (j + 1);
    }
    return soma;
}

} // namespace

TEST_F(Aproximacao, BinomialComparesTheCorrectedNormalWithTheExactProbability)
{
    TFormAnalise* analise = AnalisaPagina(Binomial, "7", {"20", "0,3"});
    // Before the box is checked, the panel is hidden and the chart holds no normal curve.
    EXPECT_FALSE(PainelVisivel());
    EXPECT_TRUE(Grafico().Aproximacao.empty());
    Marca();
    EXPECT_TRUE(PainelVisivel());

    // Binomial(20; 0,3) has mean np = 6 and variance np(1 − p) = 4,2; the continuity correction
    // turns P(X ≤ 7) into P(Y ≤ 7,5), so z = 1,5/√4,2 ≈ 0,73.
    const Real aproximada = Phi(1.5L / std::sqrt(4.2L));
    const Real exata = BinomialAte(20, 0.3L, 7);
    EXPECT_EQ(Texto("EAproximada"), "P(Y ≤ 7,5) = " + Numero(aproximada) + ", com Y ~ N(6; 4,2)");
    EXPECT_EQ(Texto("EExata"), "P(X ≤ 7) = 0,7722717974");
    EXPECT_EQ(Texto("EDiferenca"), Numero(aproximada - exata));
    EXPECT_EQ(Texto("EDiferencaRelativa"), Numero((aproximada - exata) / exata * 100) + " %");
    EXPECT_EQ(Rotulo("LRegraPratica"), "np ≥ 5 e n(1 − p) ≥ 5: cumprida (np = 6 ≥ 5; n(1 − p) = 14 ≥ 5).");
    // Readers hear each field by its name with its value.
    EXPECT_EQ(Campo("EAproximada")->accessibleName(), "Aproximada");
    EXPECT_TRUE(Campo("EAproximada")->accessibleDescription().startsWith("Aproximada, P(Y ≤ 7,5) = "));
    EXPECT_EQ(Controle<QLabel>("LRegraPratica")->accessibleName(), "Regra prática: " + Rotulo("LRegraPratica"));

    ASSERT_FALSE(Grafico().Aproximacao.empty());
    EXPECT_EQ(Grafico().NomeDaAproximacao, "N(6; 4,2)");
    EXPECT_TRUE(Controle<TGraficoAnalise>("CHGrafico")->accessibleDescription().endsWith("; curva da normal N(6; 4,2)"));
    EXPECT_TRUE(analise->LinhasDoResultado().contains("Exata\tP(X ≤ 7) = 0,7722717974"));

    // Other kinds of region move the corrected ends.
    EscolheTipo(TTipoProbabilidade::AlemDeA);
    // Beyond A here means X > 7, corrected to Y ≥ 7,5, whose probability is 1 − Φ(z) = Φ(−z).
    EXPECT_TRUE(Texto("EAproximada").startsWith("P(Y ≥ 7,5) = " + Numero(Phi(-1.5L / std::sqrt(4.2L)))));
    EscolheTipo(TTipoProbabilidade::ForaDeAeB);
    Digita("EB", "9");
    // Outside 7 and 9 means X < 7 or X > 9, corrected to the two tails Y ≤ 6,5 and Y ≥ 9,5.
    EXPECT_TRUE(Texto("EAproximada").startsWith("P(Y ≤ 6,5) + P(Y ≥ 9,5) = "));

    // Fewer digits shorten every figure, the rule's included.
    Controle<QSpinBox>("SEAlgarismos")->setValue(3);
    EXPECT_EQ(Texto("EExata"), "P(X < 7 ou X > 9) = 0,656");
    EXPECT_TRUE(Rotulo("LRegraPratica").endsWith("(np = 6 ≥ 5; n(1 − p) = 14 ≥ 5)."));

    Marca(false);
    EXPECT_FALSE(PainelVisivel());
    EXPECT_TRUE(Grafico().Aproximacao.empty());
    // Once unchecked, the approximation also leaves the result lines the window gives out.
    EXPECT_FALSE(analise->LinhasDoResultado().join('\n').contains("Aproximada"));
}

TEST_F(Aproximacao, CumulativeViewDrawsTheNormalsF)
{
    AnalisaPagina(Poisson, "12", {"12"});
    Marca();
    Controle<QCheckBox>("CBAcumulada")->setChecked(true);
    ASSERT_FALSE(Grafico().Aproximacao.empty());
    EXPECT_TRUE(Grafico().Acumulada);
    // In the cumulative view the curve is the normal's distribution function, so at the chart's
    // right end it is within 1e-3 of 1.
    EXPECT_NEAR(Grafico().Aproximacao.back().Y, 1, 1e-3);
    EXPECT_EQ(Rotulo("LRegraPratica"), "λ ≥ 5: cumprida (λ = 12 ≥ 5).");
}

TEST_F(Aproximacao, StudentsTBesideTheStandardNormal)
{
    AnalisaPagina(Student, "1,5", {"10"});
    Marca();
    EXPECT_EQ(Texto("EAproximada"), "P(Z ≤ 1,5) = " + Numero(Phi(1.5L)) + ", com Z ~ N(0; 1)");
    // The rule of thumb for t is ν ≥ 30; with ν = 10 it is reported as not met, yet the comparison
    // is still shown.
    EXPECT_EQ(Rotulo("LRegraPratica"), "ν ≥ 30: não cumprida (ν = 10 < 30).");
    EXPECT_EQ(Grafico().NomeDaAproximacao, "N(0; 1)");
}

TEST_F(Aproximacao, NoNormalWhereAllTheProbabilityIsAtOnePoint)
{
    // With p = 0, all the probability is at x = 0 and the variance is 0, so the panel shows a dash
    // instead of a normal, while the exact value and the distribution's own curve remain.
    AnalisaPagina(Binomial, "3", {"10", "0"});
    Marca();
    EXPECT_TRUE(PainelVisivel());
    EXPECT_EQ(Rotulo("LRegraPratica"), "Não se aplica: a variância é 0, pois toda a probabilidade está em x = 0.");
    EXPECT_EQ(Texto("EAproximada"), "—");
    EXPECT_EQ(Texto("EDiferenca"), "—");
    EXPECT_EQ(Texto("EExata"), "P(X ≤ 3) = 1");
    EXPECT_TRUE(Grafico().Aproximacao.empty());
    EXPECT_FALSE(Grafico().Curva.empty());
}

TEST_F(Aproximacao, OnlyTheFivePagesOfferIt)
{
    TFormAnalise* analise = AbreAnalise();
    ASSERT_NE(analise, nullptr);
    const std::vector<int> comAproximacao{Binomial, BinomialNegativa, Poisson, Student, Hipergeometrica};
    // Visits every page index from Exponencial to Hipergeometrica, the five listed pages included.
    for (int pagina = Exponencial; pagina <= Hipergeometrica; ++pagina) {
        EscolhePagina(pagina);
        const bool tem = std::find(comAproximacao.begin(), comAproximacao.end(), pagina) != comAproximacao.end();
        EXPECT_EQ(Caixa()->isEnabled(), tem) << pagina;
        EXPECT_EQ(Caixa()->toolTip().startsWith("A aproximação normal existe só nas páginas"), !tem) << pagina;
        // The accessible description mirrors the tooltip on pages with and without the
        // approximation alike.
        EXPECT_EQ(Caixa()->accessibleDescription(), Caixa()->toolTip()) << pagina;
    }
    // Checked on a page that has it, the box stays checked on one that has
    // not, with neither panel nor curve there.
    EscolhePagina(Binomial);
    // An empty text means no message box appeared, so the calculation succeeded before the box is
    // checked.
    EXPECT_EQ(Calcula("7", {"20", "0,3"}), "");
    Marca();
    // The box stays checked across the switch, so coming back to Binomial shows the panel and
    // curve again without another click.
    EscolhePagina(Exponencial);
    EXPECT_FALSE(PainelVisivel());
    EXPECT_TRUE(Grafico().Aproximacao.empty());
    EscolhePagina(Binomial);
    EXPECT_TRUE(PainelVisivel());
    EXPECT_FALSE(Grafico().Aproximacao.empty());
}
