#pragma once

class PageControl;
class QAccessibleInterface;

// The page control as screen readers see it: a page tab list with one page
// tab per page, named by its caption, the active one selected.
QAccessibleInterface* NovoAcessoDasPaginas(PageControl* paginas);

// Tells screen readers that `nova` is now the active page: the tab takes the
// focus if the tab row has it, becomes selected, and `antiga` stops being so.
void AvisaPaginaAtiva(PageControl* paginas, int antiga, int nova);
// The tab row took the focus: the reader hears the active tab, not the row.
void AvisaFocoNaAba(PageControl* paginas);
