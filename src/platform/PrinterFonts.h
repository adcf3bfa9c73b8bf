#pragma once
// Fonts of the printed page: the design fonts the layouts name (Arial, Times
// New Roman, Courier New, MS Sans Serif) are usually missing on Linux; their
// metric-compatible Liberation fonts take their place, so line breaks and
// positions come out as designed.
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPaintDevice;

// The installed family for a font name: the name itself (in the installed
// spelling) when present, else its substitute, else the name unchanged.
QString printerFontFamily(const QString& name);
// The font names the printer offers: the installed families plus the design
// names whose substitute is installed, sorted without regard to case.
QStringList printerFontNames();
// Width of one line and the line height of the font on the device, in twips.
QSizeF textSizeTwips(const QString& line, const QFont& font, const QPaintDevice* device);
