/*
 * Gives the page control an accessible tree in which each tab is a child object with no widget of
 * its own. AcessoDasPaginas creates a tab's interface on first request and registers it with Qt's
 * accessibility cache, keeping its id by page index. It answers child, index, hit-test and focus
 * queries from the page control's count, tab rectangles and current index. AcessoAba answers its
 * name, rectangle, state and press action from the same control through a guarded pointer.
 * AvisaPaginaAtiva and AvisaFocoNaAba send state, focus and selection events that name a child by
 * page index, so those indices must match what child() hands out.
 */
#include "AcessivelPaginas.h"

#include "PageControl.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace {

// One tab: it has no widget of its own, so it answers from the page control.
class AcessoAba : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AcessoAba(PageControl* paginas, int indice) : FPaginas(paginas), FIndice(indice) {}

    // The QPointer becomes null once the control is destroyed, and the index check covers pages
    // removed after this tab was created; every other query checks validity first and answers
    // empty when it fails.
    bool isValid() const override { return FPaginas && FIndice < FPaginas->count(); }
    // No QObject stands behind a tab, so Qt cannot find it through an object; it exists only under
    // the id that the tab list registered.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is looked up through Qt's cache, which gives back the AcessoDasPaginas built for
    // this control.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FPaginas); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Name && isValid() ? FPaginas->caption(FIndice) : QString();
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect aba = FPaginas->tabRect(FIndice);
        // tabRect is in the control's own coordinates, but an accessible rectangle is in screen
        // coordinates, so the top-left corner is mapped and the size kept.
        return {FPaginas->mapToGlobal(aba.topLeft()), aba.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado;
        if (!isValid())
            return estado;
        estado.selectable = true;
        estado.focusable = true;
        const bool ativa = FIndice == FPaginas->currentIndex();
        estado.selected = ativa;
        // Matches focusChild of the list: only the active tab counts as focused, and only while
        // the tab row holds the focus.
        estado.focused = ativa && FPaginas->hasFocus();
        estado.invisible = !FPaginas->isVisible();
        estado.disabled = !FPaginas->isEnabled();
        return estado;
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& acao) override
    {
        // Pressing a tab makes its page the current one, as a click would.
        if (acao == pressAction() && isValid())
            FPaginas->setCurrentIndex(FIndice);
    }

private:
    QPointer<PageControl> FPaginas;
    int FIndice;
};

// The tab row. The tab sheets are empty and drawn beneath the tabs, so the
// list's children are the tabs alone.
class AcessoDasPaginas : public QAccessibleWidget {
public:
    explicit AcessoDasPaginas(PageControl* paginas) : QAccessibleWidget(paginas, QAccessible::PageTabList) {}

    // The tab interfaces belong to Qt's cache once registered, so they are deleted there by id
    // when the list goes.
    ~AcessoDasPaginas() override
    {
        for (const auto& [indice, id] : FAbas)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Paginas()->count(); }

    QAccessibleInterface* child(int indice) const override
    {
        if (indice < 0 || indice >= childCount())
            return nullptr;
        // One interface per index is reused, because Qt tells children apart by pointer and
        // indexOfChild compares pointers.
        if (const auto achada = FAbas.find(indice); achada != FAbas.end())
            return QAccessible::accessibleInterface(achada->second);
        auto* aba = new AcessoAba(Paginas(), indice);
        // registerAccessibleInterface hands the new tab to Qt and returns an id; the map keeps
        // that id, not the pointer.
        FAbas[indice] = QAccessible::registerAccessibleInterface(aba);
        return aba;
    }

    int indexOfChild(const QAccessibleInterface* filho) const override
    {
        // Only tabs already handed out by child() are in the map; any other interface gives -1.
        for (const auto& [indice, id] : FAbas)
            if (QAccessible::accessibleInterface(id) == filho)
                return indice;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt passes screen coordinates; they are mapped into the control's coordinates to be
        // compared with each tabRect.
        const QPoint ponto = Paginas()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Paginas()->tabRect(i).contains(ponto))
                return child(i);
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        // With no current page the index is -1, which child() answers with nullptr.
        return Paginas()->hasFocus() ? child(Paginas()->currentIndex()) : nullptr;
    }

private:
    PageControl* Paginas() const { return static_cast<PageControl*>(widget()); }

    // Mutable because child() is const and fills the map lazily.
    mutable std::map<int, QAccessible::Id> FAbas;
};

} // namespace

QAccessibleInterface* NovoAcessoDasPaginas(PageControl* paginas)
{
    return new AcessoDasPaginas(paginas);
}

void AvisaPaginaAtiva(PageControl* paginas, int antiga, int nova)
{
    if (!QAccessible::isActive())
        return;
    // A negative antiga means no page was active before, so no deselection is sent. The event's
    // state marks which flag changed (selected), not its new value.
    if (antiga >= 0) {
        QAccessible::State deixou;
        deixou.selected = true;
        QAccessibleStateChangeEvent desmarcada(paginas, deixou);
        desmarcada.setChild(antiga);
        QAccessible::updateAccessibility(&desmarcada);
    }
    AvisaFocoNaAba(paginas);
    QAccessibleEvent selecao(paginas, QAccessible::Selection);
    selecao.setChild(nova);
    QAccessible::updateAccessibility(&selecao);
}

void AvisaFocoNaAba(PageControl* paginas)
{
    // Focus goes to the tab only when the tab row has the focus and some page is current.
    if (!QAccessible::isActive() || !paginas->hasFocus() || paginas->currentIndex() < 0)
        return;
    QAccessibleEvent foco(paginas, QAccessible::Focus);
    foco.setChild(paginas->currentIndex());
    QAccessible::updateAccessibility(&foco);
}
