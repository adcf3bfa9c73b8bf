#pragma once
// Tidying a field box's text when the user leaves it, by the settings
// AutoFormatUCase (0 unchanged, 1 word starts, 2 first character, 3 all
// capitals, 4 all small) and AutoFormatTrim.
#include <QString>

struct FieldTidyRules {
    int caseMode = 0;
    bool trim = false;
    // Held while leaving: the letters stay as typed, trimming still applies.
    bool shift = false;
};

// Whether a box is tidied at all: single-line, more than one character, and
// not the user marker, e-mail or web address.
bool FieldTidies(int index, bool multiLine, const QString& text);
// The text as the rules make it; "von "/"van " stay small at the start of a
// surname in modes 1 and 2. An empty result means: leave the box as it is.
QString FieldTextTidy(int index, const QString& text, const FieldTidyRules& rules);
// The birthday as "dd.mm.yyyy" when it is a date, else nullopt-like "".
QString BirthdayTidy(const QString& text);
// Where the town box's selection starts (0-based) after a town was filled in:
// at its first "," or, without one, its first "-", when that stands beyond
// the fifth character; -1 for no selection.
int TownSelectionStart(const QString& town);
