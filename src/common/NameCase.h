#pragma once
// Names brought into the usual German form: capital word starts, and the small
// connecting words of names and firm names ("von", "und", "der" ...) small.
#include <QString>

// Capital word starts, every other letter small. A text of fewer than two
// characters comes back in capitals.
QString ProperCase(const QString& text);
