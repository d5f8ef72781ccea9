#pragma once

class TFormPrincipal;

// Names every field of the main window for screen readers; the parameter
// fields and f(x) take their labels' texts again on every page change.
void DescreveCampos(TFormPrincipal& janela);
