#pragma once
// The country list Liste04.txt of the data folder (section "Länderkürzel":
// postcode prefix = country name) and the exchange lists (section
// "Austauschliste" of an INI: search text = replacement, "_" for a blank).
#include <QString>

#include <utility>
#include <vector>

// The country text, or, when it is shorter than 3 characters (trimmed), the
// country list's name for the postcode's prefix ("D-" of "D-12345"), trimmed;
// empty when the postcode has no prefix or the list no entry for it.
QString CountryFromPostcode(const QString& postcode, const QString& country);

// The code (text before the first "=" or TAB) of the last line of the country
// list that holds `text`, ignoring case; "" for a blank text or no match. A
// missing list is error 53.
QString CountryCodeFind(const QString& text);

// One exchange entry as it stands in the file: search text and replacement.
using ExchangeEntry = std::pair<QString, QString>;

// Applies the entries in order to the text: each replaces its search text
// (ignoring case), then, for a search text with "_", the forms with "_"
// turned into blanks.
QString ExchangeEntriesApply(QString text, const std::vector<ExchangeEntry>& entries);

// The entries are the keys of `section` of the INI file `iniFile`, with their
// replacements from its section "Austauschliste" (a key without one there
// replaces itself). Overwrites the shared token list.
QString ExchangeListApply(const QString& iniFile, const QString& section, const QString& text);
