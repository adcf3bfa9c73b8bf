#pragma once
// Word-wrapped text inside a rectangle of the page, in the printer's current
// scale; returns the part that did not fit.
#include <QString>

class Printer;

// A right edge that is negative or not right of the left edge becomes the
// printable width minus 1; a bottom edge that is negative or not below the
// top edge becomes the printable height minus twice the height of "Ay".
QString TextBlockPrint(Printer& printer, const QString& text, double left, double top, double right,
                       double bottom);
QString TextBlockPrint(const QString& text, double left, double top, double right, double bottom);
