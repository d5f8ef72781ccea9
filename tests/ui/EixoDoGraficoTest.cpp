// The chart's ticks: labels that fit the axis at every size, with the
// regional separator, and powers of ten on very large or small scales.

#include "EixoDoGrafico.h"

#include "NumberText.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

struct CasoDeEixo {
    double Inicio;
    double Fim;
    int Espaco;
    // Every label, or a part that every label holds.
    const char* Contem;
};

} // namespace

class EixoDoGrafico : public testing::TestWithParam<CasoDeEixo> {};

TEST_P(EixoDoGrafico, LabelsFitTheAxisAndReadAsNumbers)
{
    const CasoDeEixo caso = GetParam();
    const QFontMetrics metricas{QFont()};
    const std::vector<TTique> tiques = TiquesDoEixo(caso.Inicio, caso.Fim, caso.Espaco, metricas, true);
    ASSERT_GE(tiques.size(), 2U);
    int largura = 0;
    for (const TTique& tique : tiques) {
        EXPECT_GE(tique.Valor, caso.Inicio);
        EXPECT_LE(tique.Valor, caso.Fim);
        EXPECT_FALSE(tique.Texto.contains("…"));
        if (tique.Valor != 0)
            EXPECT_TRUE(tique.Texto.contains(caso.Contem)) << tique.Texto.toStdString();
        // The label reads back as the tick's value to its digits.
        EXPECT_NEAR(static_cast<double>(TextToReal(tique.Texto.toStdString())), tique.Valor,
                    (caso.Fim - caso.Inicio) * 1e-6);
        largura += metricas.horizontalAdvance(tique.Texto);
    }
    EXPECT_LE(largura, caso.Espaco);
}

INSTANTIATE_TEST_SUITE_P(Eixos, EixoDoGrafico,
                         testing::Values(CasoDeEixo{0, 20, 600, ""}, CasoDeEixo{0, 20, 120, ""},
                                         CasoDeEixo{-8000, 8000, 150, ""}, CasoDeEixo{0, 1.2e-7, 400, "E-"},
                                         CasoDeEixo{4.97e11, 4.98e11, 300, "E11"}, CasoDeEixo{0, 0.000031, 250, "E-"},
                                         CasoDeEixo{0.5, 0.75, 200, ""}));
