#pragma once

#include <QStringList>

// Puts the texts on the clipboard as one tab-separated line, which a
// spreadsheet pastes into one row of cells.
void CopiaLinha(const QStringList& celulas);
