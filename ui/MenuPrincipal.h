#pragma once

class TFormPrincipal;

// Puts the menu bar above the main window's client area: the controls move
// into a client widget of the same size, where they keep their places, and
// the window grows by the bar's height. The menus' access keys avoid C, L
// and S, which belong to the buttons.
void InstalaMenu(TFormPrincipal& janela);
