#pragma once

#include "Fabrica.h"

#include <initializer_list>

class QWidget;

// Opens the guide to the distributions beside a window, at a page's entry;
// a second call brings the same guide forward at that entry.
void MostraGuia(QWidget& janela, const TPagina& pagina);

// Gives a page's parameter controls, in parameter order, the one-line
// meaning of their parameter as a tooltip; a control past the page's last
// parameter loses its tooltip.
void DaDicasDosParametros(const TPagina& pagina, std::initializer_list<QWidget*> controles);
