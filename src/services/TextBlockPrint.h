#pragma once
// Running text inside a rectangle of the page, in the printer's current
// scale: lines break after a blank, a carriage return or one of "-:=/&!?",
// and the part that did not fit comes back.
#include <QString>

class Printer;

// A left or top below 0 keeps the current position for that coordinate. A
// right edge that is negative or not right of the left edge becomes the scale
// width minus 1; a bottom edge that is negative or not below the top edge
// becomes the scale height minus twice the height of "Ay". A word wider than
// the rectangle starts a line of its own and is printed whole. The result is
// the first word that did not fit followed by the rest of the text, empty
// when everything was printed or when the user left from the error dialog.
QString TextBlockPrint(Printer& printer, const QString& text, double left, double top, double right,
                       double bottom);
QString TextBlockPrint(const QString& text, double left, double top, double right, double bottom);
