#pragma once
// The nine envelope sizes of the envelope window, the size key that names a
// size in the settings, and the eight margin values per size (where the
// sender and the recipient block go), in whole millimetres.
#include <QString>
#include <QStringList>

#include <array>

const QStringList& EnvelopeSizeTexts();
constexpr int kEnvelopeSizeDefault = 1; // C6
// The first 11 characters without blanks: "16.2x11.4".
QString EnvelopeSizeKeyOf(const QString& sizeText);
// Characters 1 to 4 and 8 to 11, in cm.
double EnvelopeWidthCm(const QString& sizeText);
double EnvelopeHeightCm(const QString& sizeText);
// The stored size index: its leading number, 0 outside 0..8.
int EnvelopeSizeIndex(const QString& stored);

constexpr int kEnvelopeMargins = 8;
QString EnvelopeMarginTitle(int n);
int EnvelopeMarginDefault(int n);
// "UmschlagRand<n>_<size key>".
QString EnvelopeMarginKey(int n, const QString& sizeKey);
// The stored value's leading number (the default when nothing is stored).
int EnvelopeMarginRead(int n, const QString& sizeKey);
std::array<int, kEnvelopeMargins> EnvelopeMarginsRead(const QString& sizeKey);

// An answer to the margin prompt: nothing to store (empty or cancelled), a
// whole number to store, or a number outside -32768..32767.
struct MarginAnswer {
    enum Kind { Unchanged, Store, OutOfRange } kind = Unchanged;
    int value = 0;
};
MarginAnswer MarginAnswerParse(const QString& answer);
