// The guide opens at the active page's entry from either window, and the
// parameter fields carry their meanings as tooltips.

#include "JanelaDeAnalise.h"

#include <QDialog>
#include <QListWidget>
#include <QTextBrowser>

namespace {

class Guia : public JanelaDeAnalise {
protected:
    QDialog* GuiaAberto() const { return FJanela->findChild<QDialog*>("FormGuia"); }
    int LinhaDoGuia() const { return GuiaAberto()->findChild<QListWidget*>("LBDistribuicoes")->currentRow(); }
    QString TextoDoGuia() const { return GuiaAberto()->findChild<QTextBrowser*>("TBGuia")->toPlainText(); }
};

TEST_F(Guia, F1OpensTheActivePagesEntryAndTheListShowsAnother)
{
    EscolhePagina(Geometrica);
    QTest::keyClick(FJanela.get(), Qt::Key_F1);
    ASSERT_NE(GuiaAberto(), nullptr);
    EXPECT_TRUE(GuiaAberto()->isVisible());
    EXPECT_EQ(LinhaDoGuia(), Geometrica);
    EXPECT_TRUE(TextoDoGuia().contains("fracassos antes do primeiro sucesso"));
    EXPECT_TRUE(TextoDoGuia().contains("Binomial Negativa com n = 1"));

    GuiaAberto()->findChild<QListWidget*>("LBDistribuicoes")->setCurrentRow(Gama);
    EXPECT_TRUE(TextoDoGuia().contains("Var[X] = αβ2")) << TextoDoGuia().toStdString();

    // Again from another page: the same guide, moved to that entry.
    EscolhePagina(Hipergeometrica);
    FJanela->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FJanela.get()));
    QTest::keyClick(FJanela.get(), Qt::Key_F1);
    EXPECT_EQ(FJanela->findChildren<QDialog*>("FormGuia").size(), 1);
    EXPECT_EQ(LinhaDoGuia(), Hipergeometrica);
}

TEST_F(Guia, HelpMenuOpensIt)
{
    auto* acao = FJanela->findChild<QAction*>("AcaoGuia");
    ASSERT_NE(acao, nullptr);
    EXPECT_EQ(acao->text(), "&Distribuições…");
    acao->trigger();
    ASSERT_NE(GuiaAberto(), nullptr);
    EXPECT_EQ(LinhaDoGuia(), Exponencial);
}

TEST_F(Guia, F1InTheAnalysisWindowOpensTheSameEntry)
{
    TFormAnalise* analise = AnalisaPagina(Binomial, "7", {"20", "0,3"});
    ASSERT_NE(analise, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(analise));
    QTest::keyClick(analise, Qt::Key_F1);
    ASSERT_NE(GuiaAberto(), nullptr);
    EXPECT_EQ(LinhaDoGuia(), Binomial);
}

// Each shown parameter gets its own meaning; a field the page hides keeps
// none from the page before.
TEST_F(Guia, ParameterFieldsTellWhatTheyMean)
{
    EscolhePagina(Hipergeometrica);
    EXPECT_TRUE(Campo("EPar3")->toolTip().contains("amostra"));
    EscolhePagina(Gama);
    for (const char* nome : {"EPar2", "LPar2"})
        EXPECT_TRUE(Controle(nome)->toolTip().startsWith("Escala β")) << nome;
    EXPECT_TRUE(Campo("EPar1")->toolTip().startsWith("Forma α"));
    EXPECT_EQ(Campo("EPar3")->toolTip(), "");
}

} // namespace
