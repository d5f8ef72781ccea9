/*
 * A read-only line edit painted in the window's colour, with its text deselected on every focus
 * in.
 */
#include "CampoResultado.h"

CampoResultado::CampoResultado(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    QPalette cores = palette();
    cores.setColor(QPalette::Base, cores.color(QPalette::Window));
    setPalette(cores);
}

void CampoResultado::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    deselect();
}
