#include "Acessivel.h"

#include <QLineEdit>

namespace {

void Descreve(QLineEdit* campo)
{
    campo->setAccessibleDescription(campo->accessibleName() + ", " + campo->text());
}

} // namespace

void NomeiaCampo(QLineEdit* campo, const QString& nome)
{
    // One connection per field however often it is renamed.
    if (!campo->property("DescricaoAcompanhaTexto").toBool()) {
        campo->setProperty("DescricaoAcompanhaTexto", true);
        QObject::connect(campo, &QLineEdit::textChanged, campo, [campo] { Descreve(campo); });
    }
    campo->setAccessibleName(nome);
    Descreve(campo);
}
