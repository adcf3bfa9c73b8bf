#pragma once
// Name capitals that read the small words of the family INI.
#include <QString>

// ProperCase, then each small word with a blank on both sides lower-cased: the
// words of the setting "ImmerKlein" (comma-separated) and the built-in list.
QString NameCapitalize(const QString& text);
// As NameCapitalize, but the rest of each word stays as typed (McDonald, GmbH).
QString NameCapitalizeKeepCase(const QString& text);
