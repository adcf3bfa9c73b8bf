#pragma once
// Character-level operations: keeping or removing a set, plain-ASCII spelling,
// umlauts written out, and the fold the text searches use.
#include <QChar>
#include <QString>

#include <utility>
#include <vector>

// The characters of `text` that are in `set`, in order. `set` may also be one
// of the names "#abc" (digits and German letters), "#abc-" (the same and
// "_-()") or "#0" (digits). An empty set gives the empty text.
QString CharsKeep(const QString& text, const QString& set);
// The characters of `text` that are not in `set`; knows no set names.
QString CharsRemove(const QString& text, const QString& set);

// The characters TextToAscii spells out, in the order they are applied;
// every other character stays as it is.
const std::vector<std::pair<QChar, QString>>& TransliterationTable();
QString TextToAscii(const QString& text);

// Lower case with ä, ö, ü and ß written as ae, oe, ue and ss.
QString UmlautsReplace(const QString& text);
// Umlauts (small and capital) to ae/oe/ue, ß to ss, á à â to a, é è ê to e;
// everything else keeps its case.
QString AccentsFold(const QString& text);
