// The window's drawing: sizes, places, texts and the tab rows.

#include "Janela.h"

#include <QCheckBox>
#include <QLabel>

TEST_F(Janela, IsAFixedWindowWithMinimiseButNoMaximise)
{
    // The menu bar stands above the client area, which keeps its size.
    const int menu = Controle("Menu")->height();
    EXPECT_GT(menu, 0);
    // The client area is 418×272 and sits just below the menu bar, whose height adds to the
    // window's.
    EXPECT_EQ(Controle("Cliente")->geometry(), QRect(0, menu, 418, 272));
    EXPECT_EQ(FJanela->size(), QSize(418, 272 + menu));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(FJanela->minimumSize(), FJanela->maximumSize());
    EXPECT_TRUE(FJanela->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(FJanela->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(Janela, ControlsStandWhereTheLayoutPutsThem)
{
    // Each rectangle is the control's geometry in its parent's coordinates: x, y, width, height.
    const std::pair<const char*, QRect> lugares[] = {
        {"PCDistro", {-1, -2, 422, 277}}, {"EX", {80, 57, 76, 21}},         {"EPar1", {98, 114, 58, 21}},
        {"EFDP", {178, 75, 120, 21}},     {"EFPA", {178, 131, 120, 21}},    {"SEPrecisao", {330, 78, 41, 25}},
        {"BBCalcular", {179, 170, 62, 30}}, {"BBLimpar", {259, 170, 62, 30}}, {"BBSair", {339, 170, 62, 30}},
        {"CBPercentual", {339, 125, 33, 31}}, {"Panel", {11, 219, 397, 3}},   {"LPar1", {8, 118, 85, 13}},
    };
    for (const auto& [nome, lugar] : lugares)
        EXPECT_EQ(Controle(nome)->geometry(), lugar) << nome;
}

TEST_F(Janela, ButtonsHaveAccessKeysAndTooltips)
{
    const std::tuple<const char*, const char*, const char*, const char*> botoes[] = {
        {"BBCalcular", "&Calcular", "Alt+C", "Executa o cálculo da f(x) e F(x)"},
        {"BBLimpar", "&Limpar", "Alt+L", "Limpa os campos da distribuição corrente"},
        {"BBSair", "&Sair", "Alt+S", "Finaliza o sistema"},
    };
    for (const auto& [nome, texto, atalho, dica] : botoes) {
        EXPECT_EQ(Controle<QPushButton>(nome)->text(), texto);
        // The Alt shortcut must match the letter marked by & in the button's text.
        EXPECT_EQ(Controle<QPushButton>(nome)->shortcut(), QKeySequence(atalho));
        EXPECT_EQ(Controle(nome)->toolTip(), dica);
    }
}

TEST_F(Janela, InputsArePaleYellowAndResultsReadOnly)
{
    // Inputs share a pale yellow background; results are read-only and take the window's
    // background colour.
    for (const char* nome : {"EX", "EPar1", "EPar2", "EPar3", "SEPrecisao"})
        EXPECT_EQ(Controle(nome)->palette().color(QPalette::Base), QColor(255, 255, 202)) << nome;
    for (const char* nome : {"EFDP", "EFPA"}) {
        EXPECT_TRUE(Campo(nome)->isReadOnly());
        EXPECT_EQ(Campo(nome)->palette().color(QPalette::Base), FJanela->palette().color(QPalette::Window));
    }
}

TEST_F(Janela, EveryCaptionFitsItsControl)
{
    auto* paginas = Controle<PageControl>("PCDistro");
    // Each page is shown in turn, since the visible labels and their texts change with the page.
    for (int pagina = 0; pagina < paginas->count(); ++pagina) {
        paginas->setCurrentIndex(pagina);
        for (const QLabel* rotulo : FJanela->findChildren<QLabel*>()) {
            // Word-wrapped labels are skipped, as their text may take several lines.
            if (rotulo->isVisible() && !rotulo->wordWrap()) {
                EXPECT_LE(rotulo->fontMetrics().horizontalAdvance(rotulo->text()), rotulo->width())
                    << rotulo->text().toStdString();
            }
        }
    }
    for (const QPushButton* botao : FJanela->findChildren<QPushButton*>())
        EXPECT_LE(botao->fontMetrics().horizontalAdvance(QString(botao->text()).remove('&')) + 8, botao->width())
            << botao->text().toStdString();
}

TEST_F(Janela, AllEighteenTabsShowAboveTheFieldsWithoutOverlapping)
{
    const char* const sheets[] = {"TSExpo",        "TSGama",      "TSLogLogistic", "TSNormal",     "TSTriangular",
                                  "TSUniforme",    "TSWeibull",   "TSBinomial",    "TSNBinomial",  "TSGeometrica",
                                  "TSPoisson",     "TSUniformeDis", "TSStudent",   "TSQuiQuadrado", "TSSnedecor",
                                  "TSLogNormal",   "TSBeta",      "TSHipergeometrica"};
    auto* paginas = Controle<PageControl>("PCDistro");
    ASSERT_EQ(paginas->count(), 18);
    // Tabs must fit between the page control's top and the top of the EX field.
    const int topoDosCampos = Campo("EX")->y() - paginas->y();
    for (int i = 0; i < 18; ++i) {
        const QRect aba = paginas->tabRect(i);
        EXPECT_TRUE(QRect(0, 0, paginas->width(), topoDosCampos).contains(aba)) << i;
        EXPECT_GE(aba.width(), paginas->fontMetrics().horizontalAdvance(paginas->caption(i))) << i;
        // Checking only earlier tabs tests each pair once.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(aba.intersects(paginas->tabRect(j))) << i << " " << j;
        paginas->setCurrentIndex(i);
        EXPECT_EQ(paginas->currentPage()->objectName(), sheets[i]);
    }
    // The last tab lies below the first, so the tabs take more than one row.
    EXPECT_GT(paginas->tabRect(17).top(), paginas->tabRect(0).top());
}

TEST_F(Janela, ArrowKeysMoveBetweenTabs)
{
    auto* paginas = Controle<PageControl>("PCDistro");
    paginas->setFocus();
    // Right from page 0 goes to page 1, Gama, whose first parameter is Alfa.
    QTest::keyClick(paginas, Qt::Key_Right);
    EXPECT_EQ(paginas->currentIndex(), 1);
    EXPECT_EQ(Controle<QLabel>("LPar1")->text(), "Alfa");
    QTest::keyClick(paginas, Qt::Key_Left);
    // Left twice from page 1 reaches 0 and then wraps to the last page, 17.
    QTest::keyClick(paginas, Qt::Key_Left);
    EXPECT_EQ(paginas->currentIndex(), 17);
}
