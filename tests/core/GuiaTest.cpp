// The guide states each page's mean and variance; they must be the engine's,
// and its parameter names and captions those the windows show.

#include "Fabrica.h"
#include "Guia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

struct Caso {
    const char* Comando;
    Real P1, P2, P3;
};

void PrintTo(const Caso& caso, std::ostream* saida)
{
    *saida << caso.Comando << ' ' << caso.P1 << ' ' << caso.P2 << ' ' << caso.P3;
}

void Compara(const char* nome, std::optional<Real> doGuia, std::optional<Real> doMotor)
{
    ASSERT_EQ(doGuia.has_value(), doMotor.has_value()) << nome;
    if (!doMotor)
        return;
    EXPECT_NEAR(static_cast<double>(*doGuia), static_cast<double>(*doMotor),
                1e-13 * std::fabs(static_cast<double>(*doMotor)))
        << nome;
}

class MomentosDoGuiaTest : public testing::TestWithParam<Caso> {};

TEST_P(MomentosDoGuiaTest, AreTheEngines)
{
    const Caso& caso = GetParam();
    const TPagina* pagina = PaginaDoComando(caso.Comando);
    ASSERT_NE(pagina, nullptr);
    const TEntradaDoGuia& entrada = EntradaDoGuia(*pagina);
    const auto motor = CriaVerdadeira(*pagina, caso.P1, caso.P2, caso.P3);
    Compara("média", entrada.Media(caso.P1, caso.P2, caso.P3), motor->Media());
    Compara("variância", entrada.Variancia(caso.P1, caso.P2, caso.P3), motor->Variancia());
}

// Every page at ordinary parameters, and each law whose moments stop
// existing on both sides of where they stop.
INSTANTIATE_TEST_SUITE_P(Paginas, MomentosDoGuiaTest,
                         testing::Values(Caso{"exponencial", 2.5L, 0, 0}, Caso{"gama", 3, 2, 0},
                                         Caso{"gama", 0.5L, 4, 0}, Caso{"log-logistic", 3, 10, 0},
                                         Caso{"log-logistic", 1.5L, 2, 0}, Caso{"log-logistic", 2, 2, 0},
                                         Caso{"log-logistic", 1, 2, 0}, Caso{"normal", 1.5L, 2, 0},
                                         Caso{"triangular", 2, 8, 3}, Caso{"uniforme", -1, 3, 0},
                                         Caso{"weibull", 1.5L, 2, 0}, Caso{"weibull", 0.5L, 3, 0},
                                         Caso{"binomial", 20, 0.3L, 0}, Caso{"binomial-negativa", 3, 0.2L, 0},
                                         Caso{"geometrica", 0.25L, 0, 0}, Caso{"poisson", 3.5L, 0, 0},
                                         Caso{"uniforme-discreta", -2, 7, 0}, Caso{"t", 5, 0, 0},
                                         Caso{"t", 2, 0, 0}, Caso{"t", 1, 0, 0}, Caso{"qui-quadrado", 6, 0, 0},
                                         Caso{"f", 7, 11, 0}, Caso{"f", 3, 4, 0}, Caso{"f", 3, 2, 0},
                                         Caso{"log-normal", 0.3L, 0.5L, 0}, Caso{"beta", 2, 5, 0},
                                         Caso{"hipergeometrica", 50, 5, 10}, Caso{"hipergeometrica", 1, 1, 1}));

// The relations the guide states hold between the engine's own laws.
TEST(GuiaTest, StatedRelationsHoldInTheEngine)
{
    const auto gama = [](Real a, Real b) { return CriaVerdadeira(*PaginaDoComando("gama"), a, b, 0); };
    const auto exponencial = CriaVerdadeira(*PaginaDoComando("exponencial"), 2.5L, 0, 0);
    const auto quiQuadrado = CriaVerdadeira(*PaginaDoComando("qui-quadrado"), 7, 0, 0);
    const auto geometrica = CriaVerdadeira(*PaginaDoComando("geometrica"), 0.3L, 0, 0);
    const auto binomialNegativa = CriaVerdadeira(*PaginaDoComando("binomial-negativa"), 1, 0.3L, 0);
    for (const Real x : {0.0L, 2.0L, 9.0L}) {
        EXPECT_NEAR(static_cast<double>(exponencial->Acumulada(x)), static_cast<double>(gama(1, 2.5L)->Acumulada(x)),
                    1e-15);
        EXPECT_NEAR(static_cast<double>(quiQuadrado->Acumulada(x)), static_cast<double>(gama(3.5L, 2)->Acumulada(x)),
                    1e-15);
        EXPECT_NEAR(static_cast<double>(geometrica->Acumulada(x)),
                    static_cast<double>(binomialNegativa->Acumulada(x)), 1e-15);
    }
}

TEST(GuiaTest, NamesEachPageAndParameterAsTheWindowDoes)
{
    for (const TPagina& pagina : Paginas()) {
        const TEntradaDoGuia& entrada = EntradaDoGuia(pagina);
        EXPECT_STREQ(entrada.Legenda, pagina.Legenda);
        const auto classica = pagina.Classica(1, 2, 3);
        ASSERT_EQ(entrada.NumParametros, classica->NumParametros()) << pagina.Legenda;
        const std::string nomes[] = {classica->NomeParametro1(), classica->NomeParametro2(),
                                     classica->NomeParametro3()};
        for (std::size_t k = 0; k < entrada.NumParametros; ++k) {
            EXPECT_EQ(entrada.Parametros[k].Nome, nomes[k]) << pagina.Legenda;
            EXPECT_EQ(SignificadoDoParametro(pagina, k), entrada.Parametros[k].Significado);
        }
        EXPECT_EQ(SignificadoDoParametro(pagina, entrada.NumParametros), "");
    }
}

// The plain texts go into the page escaped, so that "a < b" is not taken
// for the start of a tag.
TEST(GuiaTest, PlainTextsAreEscapedInTheHtml)
{
    const std::string html = HtmlDoGuia(EntradaDoGuia(*PaginaDoComando("uniforme")));
    EXPECT_NE(html.find("Fim b do intervalo (a &lt; b)"), std::string::npos);
    EXPECT_EQ(html.find("(a < b)"), std::string::npos);
}

// A superscript or subscript inside another is drawn at the size of the
// first, and as small: e to the σ² read as "eσ2". Each formula keeps to one
// level, writing exp(…) where an exponent has one of its own.
TEST(GuiaTest, FormulasNestNoSuperscriptOrSubscript)
{
    for (const TEntradaDoGuia& entrada : EntradasDoGuia()) {
        for (const std::string formula : {entrada.Suporte, entrada.Densidade, entrada.Acumulada, entrada.TextoDaMedia,
                                          entrada.TextoDaVariancia, entrada.Relacoes}) {
            int nivel = 0;
            int maior = 0;
            for (std::size_t k = 0; k < formula.size(); ++k) {
                if (formula.compare(k, 5, "<sup>") == 0 || formula.compare(k, 5, "<sub>") == 0)
                    maior = std::max(maior, ++nivel);
                else if (formula.compare(k, 6, "</sup>") == 0 || formula.compare(k, 6, "</sub>") == 0)
                    --nivel;
            }
            EXPECT_LE(maior, 1) << entrada.Legenda << ": " << formula;
            EXPECT_EQ(nivel, 0) << entrada.Legenda << ": " << formula;
        }
    }
}

} // namespace
