#pragma once

class QWidget;

// The About box: version, what the program computes, its licence and the
// libraries it is built on.
void MostraSobre(QWidget* janela);
