/*
 * Builds the distributions guide as a dialog owned by the given window, with a list of entry
 * captions beside an HTML browser that shows the chosen entry. MostraGuia reuses a guide it finds
 * among the window's direct children by object name, creating one only when none is found, then
 * selects the page's row so the list's row change loads that entry's HTML. DaDicasDosParametros
 * pairs controls with parameter indices by position.
 */
#include "JanelaDoGuia.h"

#include "Guia.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QTextBrowser>

namespace {

QDialog* NovoGuia(QWidget& janela)
{
    auto* guia = new QDialog(&janela);
    guia->setObjectName("FormGuia");
    guia->setWindowTitle("Distribuições");
    auto* LBDistribuicoes = new QListWidget(guia);
    LBDistribuicoes->setObjectName("LBDistribuicoes");
    for (const TEntradaDoGuia& entrada : EntradasDoGuia())
        LBDistribuicoes->addItem(QString::fromUtf8(entrada.Legenda));
    // The list is fixed to its widest caption plus 24 pixels, and the stretch factor of 1 below
    // gives every other pixel to the browser.
    LBDistribuicoes->setFixedWidth(LBDistribuicoes->sizeHintForColumn(0) + 24);
    auto* TBGuia = new QTextBrowser(guia);
    TBGuia->setObjectName("TBGuia");
    QObject::connect(LBDistribuicoes, &QListWidget::currentRowChanged, TBGuia, [TBGuia](int linha) {
        // currentRowChanged sends -1 when the list has no current row, and that value must not
        // index the entries.
        if (linha >= 0)
            TBGuia->setHtml(QString::fromStdString(HtmlDoGuia(EntradasDoGuia()[static_cast<std::size_t>(linha)])));
    });
    auto* arranjo = new QHBoxLayout(guia);
    arranjo->addWidget(LBDistribuicoes);
    arranjo->addWidget(TBGuia, 1);
    guia->resize(760, 560);
    return guia;
}

} // namespace

void MostraGuia(QWidget& janela, const TPagina& pagina)
{
    // Found by the object name given in NovoGuia; only direct children are searched, so a dialog
    // nested deeper would not be reused.
    auto* guia = janela.findChild<QDialog*>("FormGuia", Qt::FindDirectChildrenOnly);
    if (guia == nullptr)
        guia = NovoGuia(janela);
    // The row is the entry's offset in the vector, which holds only if EntradaDoGuia returns a
    // reference into that same vector.
    const auto linha = static_cast<int>(&EntradaDoGuia(pagina) - EntradasDoGuia().data());
    guia->findChild<QListWidget*>("LBDistribuicoes")->setCurrentRow(linha);
    guia->show();
    guia->raise();
    guia->activateWindow();
}

void DaDicasDosParametros(const TPagina& pagina, std::initializer_list<QWidget*> controles)
{
    std::size_t k = 0;
    for (QWidget* controle : controles)
        controle->setToolTip(QString::fromStdString(SignificadoDoParametro(pagina, k++)));
}
