#pragma once
// Values of address fields and item data taken from the text of an auction or
// marketplace page, by the user's rules in Import_Handel.ini of the data
// folder: per platform section a fixed value "<NN> Fix" and a fallback
// "Dummy", per field a section "[<NN> <platform>]" of rules, one per line:
// a start marker alone (the value runs to the line end) or start and end
// marker joined by "|"; "_" stands for a blank and "~" for a line break.
#include <QString>
#include <QStringList>

// The value for the field (numbers above 35 are item data of the caller), the
// platform's Dummy value when nothing is found, or "". keepLineBreaks -1
// keeps the page's lines in the searched text and in the value.
QString TradeFieldExtract(int fieldNumber, const QString& platformSection, const QString& pageText,
                          int keepLineBreaks);

// The evaluation without the INI file: `page` after the exchange list, the
// field's fixed value and its rules in order. The Dummy fallback is the
// caller's.
QString TradeRulesEvaluate(int fieldNumber, const QString& page, const QString& fixedValue,
                           const QStringList& rules, int keepLineBreaks);
