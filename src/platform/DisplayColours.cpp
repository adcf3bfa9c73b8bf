/*
 * Translates between the stored colour numbers and Qt colours, and applies them to controls.
 * System colours are looked up in the application palette at the time of the call, so the same
 * number can give another colour under another theme.
 */
#include "platform/DisplayColours.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

QColor ColourFromNumber(qint32 number) {
    // The highest bit makes the number negative, and the low byte is the index: -2147483643 is
    // 0x80000005, so 5.
    if (number < 0) {
        const QPalette pal = QGuiApplication::palette();
        switch (number & 0xFF) {
        case 4:
            return pal.color(QPalette::Window); // menu
        case 5:
            return pal.color(QPalette::Base); // window background
        case 8:
            return pal.color(QPalette::Text); // window text
        case 15:
            return pal.color(QPalette::Button); // button face
        case 17:
            return pal.color(QPalette::Disabled, QPalette::Text); // grey text
        case 18:
            return pal.color(QPalette::ButtonText);
        default:
            return pal.color(QPalette::Base);
        }
    }
    const quint32 v = quint32(number);
    // Red is the lowest byte: 16711680 (0xFF0000) is pure blue.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// The result is always an RGB number: alpha and any system index are lost.
qint32 ColourToNumber(const QColor& colour) {
    return ColourRgb(colour.red(), colour.green(), colour.blue());
}

qint32 BackgroundAgainstText(qint32 background, qint32 textColour) {
    // The comparison is on the stored numbers, as the settings hold them.
    if (background == textColour) background = ColourRgb(255, 255, 255);
    // Tests the new value: white on white has just become white again, and turns black here.
    if (background == textColour) background = ColourRgb(0, 0, 0);
    return background;
}

void BackColorSet(QWidget& control, qint32 colour) {
    QPalette p = control.palette();
    p.setColor(QPalette::Base, ColourFromNumber(colour));
    control.setPalette(p);
    // The palette holds only the resolved colour, from which a system colour's number could not be
    // recovered.
    control.setProperty("BackColor", colour);
}
