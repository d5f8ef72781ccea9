/*
 * Sets up the main window for screen readers: names its fields, ties labels to fields, speaks the
 * results after each change of the window's memory, and adds window-wide page-switching keys.
 * Every widget is found by object name through Filho, and the result is used directly, so each
 * name listed here must belong to a widget of the window. DescreveCampos runs the steps in order
 * and wires the page-change signal so the parameter fields and f(x) are renamed from their labels
 * each time. The page keys and the results share one TAnuncio.
 */
#include "AcessoPrincipal.h"

#include "Acessivel.h"
#include "Anuncio.h"
#include "PageControl.h"
#include "Principal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>

namespace {

// The default type lets LigaRotulos pass any widget as a label's buddy.
template <class T = QWidget>
T* Filho(TFormPrincipal& janela, const char* nome)
{
    return janela.findChild<T*>(nome);
}

// The parameter fields and f(x) take their names from their labels' current texts; because naming
// again renames, this can run on every page change.
void NomeiaPelosRotulos(TFormPrincipal& janela)
{
    const std::pair<const char*, const char*> pares[] = {
        {"EPar1", "LPar1"}, {"EPar2", "LPar2"}, {"EPar3", "LPar3"}, {"EFDP", "LFDP"}};
    for (const auto& [campo, rotulo] : pares)
        NomeiaCampo(Filho<QLineEdit>(janela, campo), Filho<QLabel>(janela, rotulo)->text());
}

// setBuddy makes each label's shortcut move the focus to its field, and lets the field be found
// from its label.
void LigaRotulos(TFormPrincipal& janela)
{
    const std::pair<const char*, const char*> pares[] = {
        {"LX", "EX"},     {"LPar1", "EPar1"},         {"LPar2", "EPar2"},
        {"LPar3", "EPar3"}, {"LFDP", "EFDP"},         {"LFPA", "EFPA"},
        {"LPrecisao", "SEPrecisao"}, {"LPercentual", "CBPercentual"}};
    for (const auto& [rotulo, campo] : pares)
        Filho<QLabel>(janela, rotulo)->setBuddy(Filho(janela, campo));
}

// The results as one short sentence: "f(x) 0,3033; F(x) 0,3935".
QString Resultados(TFormPrincipal& janela)
{
    // The same unit, "%" or nothing, follows both values, as the checkbox applies to f(x) and F(x)
    // alike.
    const QString unidade = Filho<QCheckBox>(janela, "CBPercentual")->isChecked() ? "%" : "";
    return "f(x) " + Filho<QLineEdit>(janela, "EFDP")->text() + unidade + "; F(x) " +
           Filho<QLineEdit>(janela, "EFPA")->text() + unidade;
}

void InstalaTeclasDePagina(TFormPrincipal& janela, PageControl* paginas, TAnuncio* anuncio)
{
    // Builds one slot per step; the step is +1 or -1.
    const auto passa = [paginas, anuncio](int passo) {
        return [paginas, anuncio, passo] {
            // The new page hides and shows the parameter fields again; the
            // focus goes back to the field it was in when that one is shown.
            QWidget* foco = paginas->window()->focusWidget();
            // Adding count before the modulo keeps the index non-negative when stepping back: with
            // four pages, going back from page 0 gives (0 - 1 + 4) % 4 = 3.
            paginas->setCurrentIndex((paginas->currentIndex() + passo + paginas->count()) % paginas->count());
            if (foco && foco->isVisible())
                foco->setFocus();
            // The tab row keeps its own reading; elsewhere the focus stays put
            // and the reader hears the new page from here.
            if (!paginas->hasFocus())
                anuncio->Anuncia(paginas->caption(paginas->currentIndex()));
        };
    };
    // Both Ctrl+Shift+Backtab and Ctrl+Shift+Tab are bound, because Qt may report Shift+Tab as
    // Backtab.
    const std::pair<QKeySequence, int> teclas[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [tecla, passo] : teclas)
        QObject::connect(new QShortcut(tecla, &janela), &QShortcut::activated, &janela, passa(passo));
}

} // namespace

void DescreveCampos(TFormPrincipal& janela)
{
    NomeiaCampo(Filho<QLineEdit>(janela, "EX"), "X");
    // F(x) keeps a fixed name; f(x) is named with the parameters from its label.
    NomeiaCampo(Filho<QLineEdit>(janela, "EFPA"), "F(x): Distribuição");
    NomeiaPelosRotulos(janela);
    LigaRotulos(janela);

    auto* precisao = Filho<QSpinBox>(janela, "SEPrecisao");
    precisao->setAccessibleName("Precisão");
    precisao->setAccessibleDescription("Casas decimais de f(x) e F(x)");
    auto* percentual = Filho<QCheckBox>(janela, "CBPercentual");
    percentual->setAccessibleName("Percentual");
    percentual->setAccessibleDescription("Mostra f(x) e F(x) em percentual");
    auto* paginas = Filho<PageControl>(janela, "PCDistro");
    paginas->setAccessibleName("Distribuição");
    paginas->setAccessibleDescription("A página da distribuição calculada");
    // Renames the parameter fields and f(x) after each page change, since their labels are given
    // the new page's texts.
    QObject::connect(paginas, &PageControl::currentChanged, &janela, [&janela] { NomeiaPelosRotulos(janela); });

    auto* anuncio = new TAnuncio(&janela);
    // Each change of the window's memory is announced as the short results sentence.
    QObject::connect(&janela.Avisos(), &TAvisosDaOrigem::MemoriaMudou, anuncio,
                     [&janela, anuncio] { anuncio->Anuncia(Resultados(janela)); });
    InstalaTeclasDePagina(janela, paginas, anuncio);
}
