/*
 * Joins the cells with tabs and replaces the clipboard's text.
 */
#include "Copia.h"

#include <QApplication>
#include <QClipboard>

void CopiaLinha(const QStringList& celulas)
{
    QApplication::clipboard()->setText(celulas.join('\t'));
}
