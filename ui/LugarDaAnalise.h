#pragma once

class QWidget;

// Where the analysis window stands: where the user left it last time; the
// first time, beside the main window: on its right, else on its left, else
// narrowed to the wider side; over it only when not even the narrowest
// window fits beside it. Never shorter than its contents need.
void PoeAoLado(QWidget& janela, const QWidget& principal);
// Keeps the window's size and place for the next time it opens.
void GuardaLugar(const QWidget& janela);
