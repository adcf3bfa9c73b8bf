#pragma once
// A font and text colour as one short text for an INI value, six fields each
// followed by ";": name; size; bold; italic; underline; colour number.
// Example: "Arial; 10;-1;0;0;16711680;".
#include <QColor>
#include <QString>

class QWidget;
class Printer;

QString FontToText(const QWidget* control);
QString FontToText(const Printer& printer);
// Options (lower-cased substrings): empty applies everything, "schr", "alle" or
// "print" the font fields, "farb" or "alle" the colour. Empty or unusable
// fields leave the control's value.
void FontFromText(QWidget* control, const QString& text, const QString& options);
void FontFromText(Printer& printer, const QString& text, const QString& options);
// The printer takes the source's font and text colour, for output in its look.
void FontCopy(const QWidget* source);
// Font, text and background colour from one control to another.
void FontCopyAll(const QWidget* source, QWidget* target);

// Colour numbers as the runtime writes them: red + 256 x green + 65536 x blue.
int colorNumber(const QColor& color);
QColor colorFromNumber(int number);
