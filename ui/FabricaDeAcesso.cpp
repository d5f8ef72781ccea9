/*
 * Registers one accessibility factory with Qt. It gives the page control, the announcements and
 * the two windows interfaces of their own, and leaves every other class to Qt's defaults.
 */
#include "FabricaDeAcesso.h"

#include "AcessivelPaginas.h"
#include "Anuncio.h"
#include "PageControl.h"

#include <QAccessibleWidget>

namespace {

class AcessoAnuncio : public QAccessibleWidget {
public:
    explicit AcessoAnuncio(TAnuncio* anuncio) : QAccessibleWidget(anuncio, QAccessible::Notification) {}

    QString text(QAccessible::Text tipo) const override
    {
        // The label's current text is the notification's name; every other kind of text is empty.
        return tipo == QAccessible::Name ? static_cast<TAnuncio*>(widget())->text() : QString();
    }
};

// Qt asks once per class of the object's ancestry, the most derived first.
QAccessibleInterface* Fabrica(const QString& classe, QObject* objeto)
{
    if (classe == QLatin1String("PageControl"))
        return NovoAcessoDasPaginas(static_cast<PageControl*>(objeto));
    if (classe == QLatin1String("TAnuncio"))
        return new AcessoAnuncio(static_cast<TAnuncio*>(objeto));
    if (classe == QLatin1String("TFormPrincipal") || classe == QLatin1String("TFormAnalise"))
        return new QAccessibleWidget(static_cast<QWidget*>(objeto), QAccessible::Window);
    // Returning null lets Qt try the next class up its ancestry.
    return nullptr;
}

} // namespace

void InstalaAcesso()
{
    // A function-local static is initialised once, so later calls install nothing.
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}
