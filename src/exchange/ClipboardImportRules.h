#pragma once
// The rules of the clipboard import without its window: the 19 rows of
// target field and value, how clipboard lines are matched to them by field
// captions and synonyms, and the commands that correct a row by hand.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

constexpr int ClipboardRowCount = 19;
// List positions of a row's field list: 0 "--- nicht zugeordnet ---", p the
// address field p - 1; -1 when the list has no selection (a stored value above 36).
struct ClipboardRow {
    int position = 0;
    QString value;
};
using ClipboardRows = std::array<ClipboardRow, ClipboardRowCount>;

// The caption a row's field list shows for a list position ("" for -1).
using ClipboardListText = std::function<QString(int position)>;
// The stored synonyms of a caption ("a;b;c"), "" when none.
using ClipboardSynonyms = std::function<QString(const QString& caption)>;

// Clipboard text as the box shows it: each TAB a line break.
QString ClipboardBoxText(const QString& clipboard);
// Each row with a field takes the first line (in reading order) that begins
// with its caption or one of its synonyms (ignoring case), without that
// synonym, blanks and colons at its start and trimmed; rows no line matches
// keep their value. Then postcode and town are split (ClipboardPostcodeTownSplit).
void ClipboardAutoAssign(ClipboardRows& rows, const QString& text, const ClipboardListText& listText,
                         const ClipboardSynonyms& synonyms);
// "12345 Bremen" in the postcode row with an empty town row (or in the town
// row with an empty postcode row) goes into both at its first blank.
void ClipboardPostcodeTownSplit(ClipboardRows& rows);

// "ZAImpFolge": two digits and "." per row; a row without selection as "00".
QString ClipboardFolgeFormat(const ClipboardRows& rows);
// The positions of the stored text over the rows; missing groups 0, values above 36 -1.
void ClipboardFolgeParse(const QString& stored, ClipboardRows& rows);
// "02.03.04.05.06.07.08.25.09.13.15.23.11."
QString ClipboardFolgeDefault();

// Every "<" ... ">" span removed, no line starting with blanks, line breaks tidied.
QString ClipboardTagsRemove(const QString& text);
// Only digits, "-" and "/".
QString ClipboardDigitsOnly(const QString& value);
// Row `row` keeps its text before the first blank, row `into` receives the
// text from the blank on, both trimmed. A value without a blank changes nothing.
void ClipboardSplit(ClipboardRows& rows, int row, int into);
// The values of the row and the row below change places.
void ClipboardSwapDown(ClipboardRows& rows, int row);
