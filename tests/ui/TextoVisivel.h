#pragma once

// What a user may be shown: no text of the C++ or Boost libraries nor our
// fallbacks for them, no INF or NAN standing for a number, and a probability
// that is one. Each check answers why a text is wrong, or nothing.

#include <QString>
#include <QStringList>

#include <optional>

// digitados: the texts in the editable fields, which a caption may echo
// ("P(X ≤ nan)" while a holds "nan").
std::optional<QString> FalhaDoTexto(const QString& texto, const QStringList& digitados);

// A probability as shown: a number from 0 to maximo in the regional format,
// a power of ten below the real range, "< 3,6E-4951", or "—" for none.
std::optional<QString> FalhaDaProbabilidade(const QString& texto, long double maximo = 1);
