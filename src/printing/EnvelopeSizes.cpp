/*
 * Size texts with fixed columns are cut into centimetre values and a settings key, and the margins
 * of a size are read under that key. The first 11 characters of a text carry all of this, so their
 * layout is data and not just display.
 */
#include "printing/EnvelopeSizes.h"

#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

#include <cmath>

const QStringList& EnvelopeSizeTexts() {
    // A stored size index counts into this list, so moving an entry changes what an existing
    // setting selects. Width and height each need four characters, "22.0" and not "22".
    static const QStringList sizes = {
        QStringLiteral("22.0 x 11.0 cm Umschlag DL (breit)"),
        QStringLiteral("16.2 x 11.4 cm Umschlag C6 (Standard)"),
        QStringLiteral("22.9 x 16.2 cm Umschlag C5"),
        QStringLiteral("16.2 x 22.9 cm Umschlag C5 Hoch"),
        QStringLiteral("32.4 x 22.9 cm Umschlag C4"),
        QStringLiteral("22.9 x 11.4 cm Umschlag C65"),
        QStringLiteral("17.6 x 12.5 cm Umschlag B6"),
        QStringLiteral("25.0 x 17.6 cm Umschlag B5"),
        QStringLiteral("35.3 x 25.0 cm Umschlag B4"),
    };
    return sizes;
}

QString EnvelopeSizeKeyOf(const QString& sizeText) {
    return sizeText.left(11).remove(u' ').trimmed();
}

double EnvelopeWidthCm(const QString& sizeText) {
    return Val(sizeText.mid(0, 4));
}

double EnvelopeHeightCm(const QString& sizeText) {
    return Val(sizeText.mid(7, 4));
}

int EnvelopeSizeIndex(const QString& stored) {
    // The range is tested before the conversion to int, so a huge number gives 0 instead of
    // overflowing. 7.9 gives 7, while 8.5 is above 8 and gives 0.
    const double v = Val(stored);
    return v < 0 || v > 8 ? 0 : int(v);
}

QString EnvelopeMarginTitle(int n) {
    static const char* const titles[kEnvelopeMargins] = {
        "Linker Rand des Absenders", "Oberer Rand des Absenders",  "Breite des Absenders",
        "Höhe des Absenders",        "Linker Rand des Empfängers", "Oberer Rand des Empfängers",
        "Breite des Empfängers",     "Höhe des Empfängers"};
    return n >= 0 && n < kEnvelopeMargins ? QString::fromUtf8(titles[n]) : QString();
}

int EnvelopeMarginDefault(int n) {
    static const int defaults[kEnvelopeMargins] = {5, 15, 55, 38, 65, 50, 75, 40};
    return n >= 0 && n < kEnvelopeMargins ? defaults[n] : 0;
}

// Index 4 with the C6 size gives "UmschlagRand4_16.2x11.4".
QString EnvelopeMarginKey(int n, const QString& sizeKey) {
    return QStringLiteral("UmschlagRand%1_%2").arg(n).arg(sizeKey);
}

int EnvelopeMarginRead(int n, const QString& sizeKey) {
    const QString stored = IniRead(QString(), QString(), EnvelopeMarginKey(n, sizeKey),
                                   QStringLiteral("%1").arg(EnvelopeMarginDefault(n), 2, 10, QChar(u'0')));
    // Halves round away from zero here, so a stored 2.5 reads as 3.
    return int(std::lround(Val(stored)));
}

std::array<int, kEnvelopeMargins> EnvelopeMarginsRead(const QString& sizeKey) {
    std::array<int, kEnvelopeMargins> r{};
    for (int n = 0; n < kEnvelopeMargins; ++n)
        r[size_t(n)] = EnvelopeMarginRead(n, sizeKey);
    return r;
}

MarginAnswer MarginAnswerParse(const QString& answer) {
    if (answer.isEmpty()) return {};
    // Rounding comes before the range test: 32767.4 becomes 32767 and is accepted, 32767.6 becomes
    // 32768 and is refused. The negated comparison also refuses a NaN.
    const double v = std::nearbyint(Val(answer));
    if (!(v >= -32768 && v <= 32767)) return {MarginAnswer::OutOfRange, 0};
    return {MarginAnswer::Store, int(v)};
}
