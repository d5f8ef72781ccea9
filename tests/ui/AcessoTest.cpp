// What screen readers get from both windows: the page tab list, the
// announcements, names, descriptions and labels kept current, the keyboard
// shortcuts. The events readers receive are checked through AT-SPI itself,
// in tests/atspi: the offscreen platform sends none.

#include "Janela.h"
#include "JanelaDeAnalise.h"

#include "Anuncio.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>

#include <algorithm>

TEST_F(Janela, PageControlIsAPageTabListOfItsCaptions)
{
    auto* paginas = Controle<PageControl>("PCDistro");
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(paginas);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->role(), QAccessible::PageTabList);
    EXPECT_EQ(lista->text(QAccessible::Name), "Distribuição");
    ASSERT_EQ(lista->childCount(), paginas->count());
    // Selecting Gama lets the loop check that only the current tab reports selected.
    paginas->setCurrentIndex(Gama);
    for (int i = 0; i < lista->childCount(); ++i) {
        QAccessibleInterface* aba = lista->child(i);
        ASSERT_NE(aba, nullptr);
        EXPECT_EQ(aba->role(), QAccessible::PageTab);
        EXPECT_EQ(aba->text(QAccessible::Name), paginas->caption(i));
        EXPECT_EQ(aba->state().selected, i == Gama) << i;
        EXPECT_EQ(aba->parent(), lista);
        EXPECT_EQ(lista->indexOfChild(aba), i);
        // Hit-testing at each tab's centre must give back that same tab, so the tab rectangles
        // have to be real and apart.
        EXPECT_EQ(lista->childAt(aba->rect().center().x(), aba->rect().center().y()), aba) << i;
    }
    // A reader presses a tab: its page becomes the active one.
    QAccessibleActionInterface* acao = lista->child(Normal)->actionInterface();
    ASSERT_NE(acao, nullptr);
    // The press goes through the accessibility action, not setCurrentIndex, and must still change
    // the page.
    acao->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(paginas->currentIndex(), Normal);
    // Selection follows at once, on the new tab and on the old one.
    EXPECT_TRUE(lista->child(Normal)->state().selected);
    EXPECT_FALSE(lista->child(Gama)->state().selected);
}

TEST_F(Janela, TheActiveTabHasTheFocusWhileTheTabRowHasIt)
{
    auto* paginas = Controle<PageControl>("PCDistro");
    QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(paginas);
    paginas->setFocus();
    // The arrow selects the next page, Gama, and the focused state moves with it to that tab.
    QTest::keyClick(paginas, Qt::Key_Right);
    ASSERT_EQ(paginas->currentIndex(), Gama);
    EXPECT_TRUE(lista->child(Gama)->state().focused);
    EXPECT_EQ(lista->focusChild(), lista->child(Gama));
    EXPECT_FALSE(lista->child(Exponencial)->state().focused);
    // Focus leaving the tab row clears the tab's focused state but not its selection.
    Campo("EX")->setFocus();
    EXPECT_FALSE(lista->child(Gama)->state().focused);
    EXPECT_TRUE(lista->child(Gama)->state().selected);
}

TEST_F(Janela, WindowsAreFramesAndFieldsAreTiedToTheirLabels)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(FJanela.get())->role(), QAccessible::Window);
    // Each pair is a label and the field it names. The Qt buddy and the accessible Label relation
    // must agree, and exactly one relation is allowed per field.
    const std::pair<const char*, const char*> pares[] = {
        {"LX", "EX"},     {"LPar1", "EPar1"}, {"LFDP", "EFDP"},           {"LFPA", "EFPA"},
        {"LPrecisao", "SEPrecisao"},          {"LPercentual", "CBPercentual"}};
    for (const auto& [rotulo, campo] : pares) {
        EXPECT_EQ(Controle<QLabel>(rotulo)->buddy(), Controle(campo)) << rotulo;
        const auto relacoes = QAccessible::queryAccessibleInterface(Controle(campo))->relations(QAccessible::Label);
        ASSERT_EQ(relacoes.size(), 1) << campo;
        EXPECT_EQ(relacoes.front().first->object(), Controle(rotulo)) << campo;
    }
}

TEST_F(Janela, CalcularAnnouncesItsResultsInOneSentence)
{
    auto* anuncio = FJanela->findChild<TAnuncio*>("LAnuncio", Qt::FindDirectChildrenOnly);
    ASSERT_NE(anuncio, nullptr);
    // The expected values match an exponential of mean 2 at x = 1: f(1) = e^(−0,5)/2 ≈ 0,3033 and
    // F(1) = 1 − e^(−0,5) ≈ 0,3935, joined by a semicolon.
    ASSERT_EQ(Calcula("1", {"2"}), "");
    EXPECT_TRUE(anuncio->isVisible());
    EXPECT_EQ(anuncio->text(), "f(x) 0,3033; F(x) 0,3935");
    QAccessibleInterface* notificacao = QAccessible::queryAccessibleInterface(anuncio);
    EXPECT_EQ(notificacao->role(), QAccessible::Notification);
    EXPECT_EQ(notificacao->text(QAccessible::Name), "f(x) 0,3033; F(x) 0,3935");

    // Ticking the percentage box and recalculating switches the same sentence to percentages.
    QTest::mouseClick(Controle<QCheckBox>("CBPercentual"), Qt::LeftButton);
    ASSERT_EQ(Mensagem("BBCalcular"), "");
    EXPECT_EQ(anuncio->text(), "f(x) 30,33%; F(x) 39,35%");

    // A failed Calcular speaks through its message box; the last results are not repeated.
    anuncio->hide();
    // The announcement was hidden just before, so this checks that the failure does not show it
    // again.
    EXPECT_EQ(Calcula("x", {"2"}), "O valor de X é inválido.");
    EXPECT_TRUE(anuncio->isHidden());
}

TEST_F(Janela, ShortcutsChangePageFromAnywhere)
{
    auto* paginas = Controle<PageControl>("PCDistro");
    auto* anuncio = FJanela->findChild<TAnuncio*>("LAnuncio", Qt::FindDirectChildrenOnly);
    const int ultima = paginas->count() - 1;
    // Each case gives the focused control, the page before, the key, its modifiers and the page
    // after. Ctrl+Tab and Ctrl+PageDown go forward, Ctrl+Shift+Tab and Ctrl+PageUp go back, and
    // both ends wrap between Exponencial and the last page.
    const std::tuple<const char*, int, Qt::Key, Qt::KeyboardModifiers, int> casos[] = {
        {"EX", Exponencial, Qt::Key_Tab, Qt::ControlModifier, Gama},
        {"EPar1", Gama, Qt::Key_PageDown, Qt::ControlModifier, LogLogistic},
        {"SEPrecisao", Gama, Qt::Key_PageUp, Qt::ControlModifier, Exponencial},
        {"BBCalcular", Gama, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, Exponencial},
        {"EFPA", ultima, Qt::Key_Tab, Qt::ControlModifier, Exponencial},
        {"CBPercentual", Exponencial, Qt::Key_PageUp, Qt::ControlModifier, ultima},
    };
    for (const auto& [nome, antes, tecla, modificadores, depois] : casos) {
        paginas->setCurrentIndex(antes);
        QWidget* controle = Controle(nome);
        controle->setFocus();
        QTest::keyClick(controle, tecla, modificadores);
        EXPECT_EQ(paginas->currentIndex(), depois) << nome;
        // The shortcut must leave focus where it was.
        EXPECT_EQ(Foco(), controle) << nome;
        // The announcement carries the new page's caption.
        EXPECT_EQ(anuncio->text(), paginas->caption(depois)) << nome;
    }
}

TEST_F(JanelaDeAnalise, AnalysisFieldsAreLabelledGroupedAndKeepTheirDescriptions)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(analise)->role(), QAccessible::Window);
    for (QWidget* campo : analise->findChildren<QWidget*>()) {
        // Only visible, focusable line edits, combos and spin boxes are checked. A child of a spin
        // box is its inner editor, so it is skipped.
        if (!campo->isVisible() || campo->focusPolicy() == Qt::NoFocus ||
            !(qobject_cast<QLineEdit*>(campo) || qobject_cast<QComboBox*>(campo) || qobject_cast<QSpinBox*>(campo)) ||
            qobject_cast<QSpinBox*>(campo->parent()))
            continue;
        // Fields in a group box are labelled by its title too.
        const auto relacoes = QAccessible::queryAccessibleInterface(campo)->relations(QAccessible::Label);
        // any_of is used rather than a count, since group titles add further relations; one of
        // them must come from a label whose buddy is the field.
        EXPECT_TRUE(std::any_of(relacoes.begin(), relacoes.end(), [campo](const auto& relacao) {
            const auto* rotulo = qobject_cast<const QLabel*>(relacao.first->object());
            return rotulo && rotulo->buddy() == campo;
        })) << campo->objectName().toStdString();
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Controle<QGroupBox>("GBMomentos"))->text(QAccessible::Name),
              "Momentos");

    // a and b follow the main window with their signals blocked; their
    // descriptions follow too.
    EXPECT_EQ(Campo("EA")->accessibleDescription(), "a, 2");
    // Calculating in the main window with x = 3 must reach EA and refresh both descriptions.
    ASSERT_EQ(Calcula("3", {"2"}), "");
    EXPECT_EQ(Campo("EA")->text(), "3");
    EXPECT_EQ(Campo("EA")->accessibleDescription(), "a, 3");
    EXPECT_EQ(Campo("EB")->accessibleDescription(), "b, 3");

    // The region's label carries the choice, which Qt's combo does not give readers.
    EXPECT_EQ(Controle<QLabel>("LRegiao")->buddy(), Controle("CBTipo"));
    EXPECT_EQ(Controle("LRegiao")->accessibleName(), "Região: P(X ≤ a)");
    // A new region type rewrites the label's accessible name with the new inequality.
    EscolheTipo(TTipoProbabilidade::ForaDeAeB);
    EXPECT_EQ(Controle("LRegiao")->accessibleName(), "Região: P(X < a ou X > b)");
}

TEST_F(JanelaDeAnalise, TypingAnnouncesTheNewValueOnceTypingPauses)
{
    TFormAnalise* analise = AnalisaPagina(Exponencial, "2", {"2"});
    auto* anuncio = analise->findChild<TAnuncio*>("LAnuncio");
    ASSERT_NE(anuncio, nullptr);
    EXPECT_TRUE(anuncio->isHidden()) << "opening the window speaks nothing of its own";
    Digita("EA", "1");
    EXPECT_TRUE(anuncio->isHidden()) << "nothing is spoken while typing goes on";
    // Up to two seconds are allowed for the pause. For mean 2, P(X ≤ 1) = 1 − e^(−0,5) ≈
    // 0,3934693403.
    EXPECT_TRUE(QTest::qWaitFor([&] { return anuncio->isVisible(); }, 2000));
    EXPECT_EQ(anuncio->text(), "P(X ≤ 1) = 0,3934693403");

    // Invalid text is announced by its error message.
    Digita("EA", "x");
    EXPECT_TRUE(QTest::qWaitFor([&] { return anuncio->text().contains("O valor de a é inválido"); }, 2000));

    // Changing the quantile side is announced too, with the right-tail quantile.
    EscolheLado("RBDireita");
    EXPECT_TRUE(QTest::qWaitFor([&] { return anuncio->text().startsWith("Quantil à direita de 0,95: "); }, 2000))
        << anuncio->text().toStdString();
}
