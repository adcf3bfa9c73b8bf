#include "printing/PrintFonts.h"

#include "env/FontTexts.h"
#include "platform/Printer.h"

#include <QWidget>

void PrinterFontFromBox(Printer& p, const QWidget* box) {
    const QFont f = box->font();
    p.setForeColor(colorNumber(box->palette().color(box->foregroundRole())));
    p.setFontName(f.family());
    p.setFontSize(f.pointSizeF() > 0 ? f.pointSizeF() : 10);
    p.setFontBold(f.bold());
    p.setFontItalic(f.italic());
}
