#pragma once
// Colours as the settings store them: a signed 32-bit number, either an RGB
// colour as blue x 65536 + green x 256 + red, or a system colour as its index
// with the highest bit set (the window background, index 5, is -2147483643).
#include <QColor>
#include <QtGlobal>

constexpr qint32 SystemColourWindowBackground = qint32(0x80000005u);
constexpr qint32 SystemColourButtonFace = qint32(0x8000000Fu);
constexpr qint32 SystemColourMenu = qint32(0x80000004u);
constexpr qint32 SystemColourGrayText = qint32(0x80000011u);

QColor ColourFromNumber(qint32 number);

class QWidget;
// A control's background as the forms set BackColor: the base colour of its
// palette, and the colour number kept with it (property "BackColor").
void BackColorSet(QWidget& control, qint32 colour);
qint32 ColourToNumber(const QColor& colour);
inline qint32 ColourRgb(int r, int g, int b) {
    return qint32(r + g * 256 + b * 65536);
}

// The background a box may take with this text colour: a background equal to
// the text colour becomes white, and black when the text is white as well.
qint32 BackgroundAgainstText(qint32 background, qint32 textColour);
