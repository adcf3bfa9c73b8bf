/*
 * Turns an envelope's size, margins and box values into rectangles in cm and into German notes in
 * whole millimetres. Sizes and margins arrive in cm and are multiplied by 10 for the notes, while
 * the box values arrive in mm and are divided by 10 for the rectangles. The "~" marks stay in the
 * notes for MsgTextFormat.
 */
#include "printing/EnvelopeLayout.h"

#include "platform/VbRuntime.h"

namespace {

// Format's "000 \m\m\ ": the nearest whole millimetre with at least that many digits.
QString mm(double value, const char* digits) {
    return Format(value, QString::fromLatin1(digits)) + QStringLiteral(" mm ");
}

} // namespace

EnvelopeGeometry EnvelopeGeometryOf(double widthCm, double heightCm, double marginXcm, double marginYcm,
                                    const std::array<int, 8>& r) {
    EnvelopeGeometry g;
    g.envelope = QRectF(marginXcm, marginYcm, widthCm, heightCm);
    g.picture = QRectF(marginXcm, marginYcm, 10, 5);
    // Box positions count from the margin corner: a margin of 0.5 cm and r[0] = 20 put the left
    // edge at 2.5 cm.
    g.sender = QRectF(marginXcm + r[0] / 10.0, marginYcm + r[1] / 10.0, r[2] / 10.0, r[3] / 10.0);
    g.recipient = QRectF(marginXcm + r[4] / 10.0, marginYcm + r[5] / 10.0, r[6] / 10.0, r[7] / 10.0);
    return g;
}

QString EnvelopeNotes(const QString& sizeText, double w, double h, double mX, double mY) {
    // The three-digit width and height include the margin: 0.5 cm and a width of 22 cm give "225
    // mm", and the bare "220 mm" follows after sizeText.
    return mm(mX * 10, "000") + QStringLiteral("Linker Rand x ") + mm(mY * 10, "000") +
           QStringLiteral("Oberer Rand (einstellbar per Druck-Optionen/Ränder)~") + mm((mX + w) * 10, "000") +
           QStringLiteral("Breite x ") + mm((mY + h) * 10, "000") +
           QStringLiteral("Höhe (einstellbar per Umschlagsformat)~") + sizeText + QStringLiteral("  - ") +
           mm(w * 10, "0") + QStringLiteral(" x ") + mm(h * 10, "0");
}

QString PictureNotes(double mX, double mY) {
    // 100 and 50 are the fixed 10 x 5 cm of the picture rectangle in EnvelopeGeometryOf; change
    // both together.
    return mm(mX * 10, "000") + QStringLiteral("Linker Rand der Grafik~") + mm(mY * 10, "000") +
           QStringLiteral("Oberer Rand der Grafik (einstellbar per Druck-Option/Ränder)~") + mm(100, "000") +
           QStringLiteral("Breite der Grafik x ") + mm(50, "000") +
           QStringLiteral("Höhe der Grafik (nicht einstellbar)~");
}

QString BoxNotes(const std::array<int, 8>& r, int first) {
    const QString who = first == 0 ? QStringLiteral("des Absenders~") : QStringLiteral("des Empfängers~");
    // The index isn't checked, so `first` must not exceed 4.
    const auto at = [&](int k) { return double(r[size_t(first + k)]); };
    return mm(at(0), "00") + QStringLiteral("Linker Rand ") + who + mm(at(1), "00") +
           QStringLiteral("Oberer Rand ") + who + mm(at(2), "00") + QStringLiteral("Breite ") + who +
           mm(at(3), "00") + QStringLiteral("Höhe ") + who +
           QStringLiteral("(alle Werte einstellbar per Doppelklick auf die 4 blauen Punkt-Marker)~");
}
