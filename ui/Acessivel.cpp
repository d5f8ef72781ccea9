/*
 * Keeps a field's accessible description equal to its name, a comma and its current text. The
 * description is refreshed on each textChanged through one connection, marked by a dynamic
 * property so a field is connected once. PoeTexto refreshes it itself for text set while signals
 * are blocked. Each setter writes only when the new value differs from the current one.
 */
#include "Acessivel.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const char* const DescricaoAcompanhaTexto = "DescricaoAcompanhaTexto";

void Descreve(QLineEdit* campo)
{
    // A field named "a" holding "0,5" is described as "a, 0,5".
    PoeDescricao(campo, campo->accessibleName() + ", " + campo->text());
}

} // namespace

void NomeiaCampo(QLineEdit* campo, const QString& nome)
{
    // One connection per field however often it is renamed.
    if (!campo->property(DescricaoAcompanhaTexto).toBool()) {
        campo->setProperty(DescricaoAcompanhaTexto, true);
        QObject::connect(campo, &QLineEdit::textChanged, campo, [campo] { Descreve(campo); });
    }
    PoeNome(campo, nome);
    Descreve(campo);
}

void PoeTexto(QLineEdit* campo, const QString& texto)
{
    // An unchanged text returns early, so there is no textChanged and no new description.
    if (campo->text() == texto)
        return;
    campo->setText(texto);
    // With the field's signals blocked, textChanged never reaches the description.
    if (campo->property(DescricaoAcompanhaTexto).toBool())
        Descreve(campo);
}

void PoeTexto(QLabel* rotulo, const QString& texto)
{
    if (rotulo->text() != texto)
        rotulo->setText(texto);
}

void PoeNome(QWidget* controle, const QString& nome)
{
    if (controle->accessibleName() != nome)
        controle->setAccessibleName(nome);
}

void PoeDescricao(QWidget* controle, const QString& descricao)
{
    if (controle->accessibleDescription() != descricao)
        controle->setAccessibleDescription(descricao);
}
