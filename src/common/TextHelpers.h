#pragma once
// Small text operations the whole program shares instead of writing the same
// loops again: heads and words, text between markers, counting, trimming sets
// and line breaks, replacing characters, keystroke escaping, bank names.
// "Ignoring case" lowers both sides one character for one (LCase); trimming
// means blanks only, never TABs or line breaks.
#include <QByteArrayView>
#include <QString>

// The share of small letters (kind 0) or capitals (kind 1) in percent, of the
// length of the text (base 0) or of its letters (base 1); 0 when the base is 0.
float LetterCasePercent(const QString& text, int letterKind, int base);

// The text between the first start marker and the next end marker (ignoring
// case); an empty end marker means CR LF, a missing one the rest of the text.
QString TextBetween(const QString& text, const QString& startMarker, const QString& endMarker = {});
// The text with its first marked span, markers included, cut out; unchanged
// when a marker is missing.
QString TextBetweenRemove(const QString& text, const QString& startMarker, const QString& endMarker);
// The part before the first (after the last) delimiter, or the whole text.
// An empty set means blank . , - : ! ? ( ) [ ] _ CR LF TAB.
QString TextFirstWord(const QString& text, const QString& delimiters = {});
QString TextLastWord(const QString& text, const QString& delimiters = {});
// Occurrences of `search` ignoring case, overlapping ones too ("aa" is twice
// in "aaa"); 0 for an empty text or search text.
int TextOccurrencesCount(const QString& text, const QString& search);

// Characters of `set` removed from the start (the end) of the text.
QString CharsTrimLeft(const QString& text, const QString& set);
QString CharsTrimRight(const QString& text, const QString& set);
// No line breaks at the ends and at most one empty line in a row.
QString LineBreaksTidy(const QString& text);
// Up to ten blanks removed before and after each line break, and the ends trimmed.
QString LineBlanksTrim(const QString& text);
// The same, and no blanks or line breaks at either end of the text.
QString TextBlanksTrim(const QString& text);
// No line breaks at the end, nor at the start unless `keepStart`.
QString LineBreaksTrim(const QString& text, bool keepStart = false);

// Every character of `characters` replaced by `replacement`, ignoring case.
QString CharsReplace(const QString& text, const QString& characters, const QString& replacement);
// Every control character (codes 1 to 31) replaced by `replacement`.
QString ControlCharsReplace(const QString& text, const QString& replacement);
QString ControlCharsSubstitute(const QString& text, const QString& replacement);
// Braces removed and + ^ % ~ ( ) put in braces, so the text types as itself.
QString SendKeysEscape(const QString& text);
// "-" to blank, "Sparkasse" to "Spk", double blanks halved, trimmed.
QString BankNameShorten(QStringView bankName);
// The same into `out`, which has room for the name's size; answers the
// length of the shortened name.
qsizetype BankNameShortenInto(QStringView bankName, QChar* out);
// The same from the name's Windows-1252 bytes, decoded on the way.
qsizetype BankNameShortenInto(QByteArrayView cp1252Name, QChar* out);
