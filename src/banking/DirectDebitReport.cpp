#include "banking/DirectDebitReport.h"

#include "platform/Printer.h"
#include "platform/TextFile.h"

namespace {

int rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

// Line by line, so that a text longer than the page goes on to the next one.
void printLines(Printer& p, const QString& text) {
    for (const QString& line : textfile::splitLines(text)) {
        if (p.CurrentY() + p.TextHeight(QStringLiteral("Ay")) > p.ScaleHeight()) p.NewPage();
        p.Print(line);
    }
}

} // namespace

void DirectDebitReportPrint(Printer& p, const QString& title, const QString& report,
                            const QString& instructions) {
    struct Discard {
        Printer& p;
        bool done = false;
        ~Discard() {
            if (!done) p.KillDoc();
        }
    } discard{p};
    p.setScaleMode(vbCentimeters);
    p.setScaleLeft(-2);
    p.setFontSize(1);
    p.Print(QStringLiteral(" "));
    p.setFontName(QStringLiteral("Courier New"));
    p.setForeColor(rgb(0, 192, 0));
    p.setFontBold(true);
    p.setFontSize(15);
    p.Print(QStringLiteral(" "));
    p.Print(QStringLiteral(" "));
    printLines(p, title);
    p.Print(QStringLiteral(" "));
    p.setForeColor(rgb(0, 0, 0));
    p.setFontBold(false);
    p.setFontSize(7);
    printLines(p, report);
    if (!instructions.isEmpty()) {
        p.setForeColor(rgb(50, 50, 50));
        p.setFontSize(10);
        printLines(p, instructions);
    }
    p.EndDoc();
    discard.done = true;
}

void DirectDebitReportPrint(const QString& title, const QString& report, const QString& instructions) {
    DirectDebitReportPrint(printer(), title, report, instructions);
}
