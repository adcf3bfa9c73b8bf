#pragma once
// The counters of Vorlagen.ini set by hand: the answers of the two input
// boxes read as numbers, whole counters held in 64 bits so that no value
// above 16,777,216 loses its last digits.
#include <QString>

#include <optional>

// A counter entry's answer: its leading number rounded to a whole one, when
// that is above 0 and fits 64 bits; otherwise nothing is to change.
std::optional<qint64> CounterAnswerValue(const QString& answer);
// The running document number's answer as it is stored (a point for the
// decimals, "1.5" stays "1.5"), when it is at least 1 and fits 64 bits.
std::optional<QString> DocNumberAnswerValue(const QString& answer);
// The name of a counter entry: its caption up to the first "/", without
// "&", one blank for two, trimmed ("Dokument-Nr").
QString CounterNameOf(const QString& caption);
// The section and key an entry edits: 0 DocNummer of "Def", 1..9 Zähler of
// "Bedingter Zähler 01".."09".
QString CounterSectionOf(int index);
QString CounterKeyOf(int index);
