#pragma once

#include <QString>

class QLineEdit;

// Names a field for screen readers and keeps its description as
// "name, text", so a reader announces the value with its name
// ("F(x): Distribuição, 0,6321"). Naming a field again renames it.
void NomeiaCampo(QLineEdit* campo, const QString& nome);
