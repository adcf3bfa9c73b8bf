#pragma once
// Names brought into the usual German form: capital word starts, and the small
// connecting words of names and firm names ("von", "und", "der" ...) small.
#include <QString>

// Capital word starts, every other letter small. A text of fewer than two
// characters comes back in capitals.
QString ProperCase(const QString& text);
// ProperCase, then each small word with a blank on both sides lower-cased: the
// words of the setting "ImmerKlein" (comma-separated) and the built-in list.
QString NameCapitalize(const QString& text);
// As NameCapitalize, but the rest of each word stays as typed (McDonald, GmbH).
QString NameCapitalizeKeepCase(const QString& text);
