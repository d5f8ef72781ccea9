#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Names a field for screen readers and keeps its description as
// "name, text", so a reader announces the value with its name
// ("F(x): Distribuição, 0,6321"). Naming a field again renames it.
void NomeiaCampo(QLineEdit* campo, const QString& nome);

// Setters that leave an unchanged text alone: each change is a message to
// every screen reader listening, and one that changes nothing is noise.
// PoeTexto keeps a named field's description too, even while the field's
// signals are blocked.
void PoeTexto(QLineEdit* campo, const QString& texto);
void PoeTexto(QLabel* rotulo, const QString& texto);
void PoeNome(QWidget* controle, const QString& nome);
void PoeDescricao(QWidget* controle, const QString& descricao);
