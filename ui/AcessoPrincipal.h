#pragma once

class TFormPrincipal;

// Names every field of the main window for screen readers and ties each to
// its label; the parameter fields and f(x) take their labels' texts again on
// every page change. A Calcular is announced with its results, and the pages
// change from anywhere in the window with Ctrl+Tab / Ctrl+Shift+Tab and
// Ctrl+PgDn / Ctrl+PgUp, the new page announced by its caption.
void DescreveCampos(TFormPrincipal& janela);
