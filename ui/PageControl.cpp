#include "PageControl.h"

#include "AcessivelPaginas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace {

constexpr int MargemDoTexto = 5; // on each side of a caption, while the rows allow it
constexpr int MargemVertical = 2; // above and below a caption; three rows fit above the fields
constexpr std::size_t MaximoDeLinhas = 3;
constexpr int Topo = 2;

} // namespace

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

QWidget* PageControl::addPage(const QString& name, const QString& caption)
{
    auto* pagina = new QWidget(this);
    pagina->setObjectName(name);
    FAbas.push_back({caption, pagina, {}});
    if (FAtual < 0)
        FAtual = 0;
    DispoeAbas();
    return pagina;
}

QWidget* PageControl::currentPage() const
{
    return FAtual >= 0 ? FAbas[static_cast<std::size_t>(FAtual)].Pagina : nullptr;
}

QString PageControl::caption(int index) const
{
    return FAbas.at(static_cast<std::size_t>(index)).Legenda;
}

QRect PageControl::tabRect(int index) const
{
    return FAbas.at(static_cast<std::size_t>(index)).Retangulo;
}

void PageControl::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == FAtual)
        return;
    const int antiga = FAtual;
    FAtual = index;
    for (std::size_t i = 0; i < FAbas.size(); ++i)
        FAbas[i].Pagina->setVisible(static_cast<int>(i) == FAtual);
    update();
    AvisaPaginaAtiva(this, antiga, FAtual);
    emit currentChanged(FAtual);
}

// The fewest rows that hold every tab, filled in order; within that count the
// rows are balanced (the widest row as narrow as possible), then the tabs of
// each row are widened to fill it, as a multi-row tab control does.
void PageControl::DispoeAbas()
{
    const QFontMetrics medidas(font());
    const int largura = width() - 2;
    const int altura = medidas.height() + 2 * MargemVertical;

    // Captions keep their full margin unless the tabs would then need more
    // rows than fit above the fields; then the margin narrows, one pixel at a
    // time, until they fit.
    std::vector<int> naturais;
    const auto medeAbas = [&](int margem) {
        naturais.clear();
        for (const Aba& aba : FAbas)
            naturais.push_back(std::min(largura, medidas.horizontalAdvance(aba.Legenda) + 2 * margem));
    };

    // Where each row starts when rows are filled up to `limite` pixels.
    const auto linhas = [&naturais](int limite) {
        std::vector<std::size_t> inicios{0};
        int ocupado = 0;
        for (std::size_t i = 0; i < naturais.size(); ++i) {
            if (ocupado > 0 && ocupado + naturais[i] > limite) {
                inicios.push_back(i);
                ocupado = 0;
            }
            ocupado += naturais[i];
        }
        return inicios;
    };
    int margem = MargemDoTexto;
    medeAbas(margem);
    while (margem > 1 && linhas(largura).size() > MaximoDeLinhas)
        medeAbas(--margem);
    const std::size_t quantas = linhas(largura).size();
    int limite = largura;
    while (limite > 1 && linhas(limite - 1).size() == quantas)
        --limite;
    std::vector<std::size_t> inicios = linhas(limite);
    inicios.push_back(FAbas.size());

    int y = Topo;
    for (std::size_t l = 0; l + 1 < inicios.size(); ++l) {
        const std::size_t primeira = inicios[l];
        const auto n = static_cast<int>(inicios[l + 1] - primeira);
        int natural = 0;
        for (std::size_t i = primeira; i < inicios[l + 1]; ++i)
            natural += naturais[i];
        const int sobra = std::max(0, largura - natural);
        int x = 1;
        for (int k = 0; k < n; ++k) {
            const int extra = sobra * (k + 1) / n - sobra * k / n;
            const std::size_t i = primeira + static_cast<std::size_t>(k);
            FAbas[i].Retangulo = QRect(x, y, naturais[i] + extra, altura);
            x += naturais[i] + extra;
        }
        y += altura;
    }
    FAlturaDasAbas = y;

    for (std::size_t i = 0; i < FAbas.size(); ++i) {
        FAbas[i].Pagina->setGeometry(AreaDasPaginas().adjusted(2, 2, -2, -2));
        FAbas[i].Pagina->setVisible(static_cast<int>(i) == FAtual);
    }
    update();
}

QRect PageControl::AreaDasPaginas() const
{
    return QRect(0, FAlturaDasAbas, width(), height() - FAlturaDasAbas);
}

void PageControl::paintEvent(QPaintEvent*)
{
    QStylePainter pintor(this);

    QStyleOptionTabWidgetFrame moldura;
    moldura.initFrom(this);
    moldura.rect = AreaDasPaginas();
    moldura.shape = QTabBar::RoundedNorth;
    pintor.drawPrimitive(QStyle::PE_FrameTabWidget, moldura);

    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab aba;
        aba.initFrom(this);
        aba.shape = QTabBar::RoundedNorth;
        aba.rect = tabRect(i);
        aba.position = QStyleOptionTab::Middle;
        aba.state &= ~QStyle::State_HasFocus;
        if (i == FAtual) {
            aba.state |= QStyle::State_Selected;
            if (hasFocus())
                aba.state |= QStyle::State_HasFocus;
        }
        // The style draws the tab; the caption is centred in it by hand, since
        // the style's own label margins would clip captions in rows this full.
        pintor.drawControl(QStyle::CE_TabBarTabShape, aba);
        pintor.drawText(aba.rect, Qt::AlignCenter, caption(i));
        if (i == FAtual && hasFocus()) {
            QStyleOptionFocusRect foco;
            foco.initFrom(this);
            foco.rect = aba.rect.adjusted(3, 3, -3, -3);
            pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
        }
    }
}

void PageControl::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < count(); ++i) {
        if (tabRect(i).contains(event->position().toPoint())) {
            setCurrentIndex(i);
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

void PageControl::keyPressEvent(QKeyEvent* event)
{
    if (count() == 0)
        QWidget::keyPressEvent(event);
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down)
        setCurrentIndex((FAtual + 1) % count());
    else if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Up)
        setCurrentIndex((FAtual + count() - 1) % count());
    else
        QWidget::keyPressEvent(event);
}

void PageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // After the focus event Qt sends for the whole row, so readers end on the tab.
    QMetaObject::invokeMethod(this, [this] { AvisaFocoNaAba(this); }, Qt::QueuedConnection);
}

void PageControl::resizeEvent(QResizeEvent*)
{
    DispoeAbas();
}

void PageControl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        DispoeAbas();
    QWidget::changeEvent(event);
}
