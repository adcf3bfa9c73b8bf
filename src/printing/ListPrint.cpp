/*
 * Prints a list control page by page on the shared printer object, with a header on each page and
 * the footer once after the last entry. Page breaks depend on the printer's current position, font
 * and scale, so the order in which these are set matters. Printer calls mostly run in small steps
 * whose VbError is swallowed, which lets a job continue after a failure. The printer's font names
 * can also be loaded into a list.
 */
#include "printing/ListPrint.h"
#include "env/SoundPlay.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/SoundsKeys.h"
#include "common/WaitCursor.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "env/Ini.h"

#include <algorithm>
#include <functional>

namespace {

const QString kHeightProbe = QStringLiteral("Ay");
constexpr double kFooterLowestCm = 27.4;

// A printer error loses what that step printed; the job goes on.
void quietly(const std::function<void()>& step) {
    // Only VbError is caught; other exceptions pass through. A failure also skips the rest of its
    // own step, so calls that must run regardless belong in a separate step.
    try {
        step();
    } catch (const VbError&) {
    }
}

bool footerEnabled() {
    // Any value but "0" switches the footer on; without a setting it is off.
    return Trim(IniRead(QString(), QString(), QStringLiteral("Fusszeile"), QStringLiteral("0"))) != u"0";
}

void footerFont(Printer& p) {
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(6);
    p.setFontBold(false);
    p.setForeColor(0);
    p.setFontItalic(true);
}

} // namespace

QString PrintFooterText() {
    return QStringLiteral("Korvins-Verzalen ") + QString::number(ProgramVersionMajor()) +
           QStringLiteral(" · Ausdruck vom ") + Format(today(), QStringLiteral("dd.mm.yyyy"));
}

double PrintFooterTop() {
    Printer& p = printer();
    // The text height is that of the current font, so footerFont must be set before the call, and
    // the cap requires a centimetre scale. A scale height of 29 with text 0.2 high and top 0 gives
    // 28.5, capped to 27.4; a height of 20 gives 19.5.
    return std::min(p.ScaleHeight() - 2.5 * p.TextHeight(kHeightProbe + PrintFooterText()) - p.ScaleTop(),
                    kFooterLowestCm);
}

void PrintFooter(double left, bool withoutText) {
    Printer& p = printer();
    // Font and position are set even when no text is printed. Only italic is reset at the end, so
    // the printer stays in Arial 6 and a caller that prints on must set its own font.
    quietly([&] { footerFont(p); });
    const bool hidden = withoutText || !footerEnabled();
    quietly([&] {
        p.setCurrentX(left);
        p.setCurrentY(PrintFooterTop());
    });
    if (!hidden) quietly([&] { p.Print(PrintFooterText()); });
    quietly([&] { p.setFontItalic(false); });
}

void ListPrint(const ListControl& list, const QString& header, const QString& fontName, double fontSize,
               double leftMarginCm) {
    WaitCursor hourglass;
    Printer& p = printer();
    const bool footer = footerEnabled();
    int page = 0;
    double bottom = 0;
    for (int i = 0; i < list.ListCount(); ++i) {
        // Stays false for the first entry and when measuring fails, so both take the page start
        // below; NewPage is left out for the first entry.
        bool fits = false;
        if (i > 0) quietly([&] { fits = p.CurrentY() + p.TextHeight(kHeightProbe) <= bottom; });
        if (!fits) {
            quietly([&] {
                if (i > 0) p.NewPage();
            });
            ++page;
            // This must precede the measuring of bottom: the scale has to be centimetres, and the
            // list font has to be set so that it can be saved and restored around the footer's.
            quietly([&] {
                p.setFontName(fontName.isEmpty() ? QStringLiteral("Arial") : fontName);
                p.setFontSize(fontSize > 4 ? fontSize : 10);
                p.setFontBold(false);
                p.setFontItalic(false);
                p.setScaleMode(vbCentimeters);
            });
            quietly([&] {
                // The footer's place is measured in its own font; the list's font comes back after.
                bottom = p.ScaleHeight();
                if (footer) {
                    const QString name = p.FontName();
                    const double size = p.FontSize();
                    footerFont(p);
                    bottom = PrintFooterTop();
                    p.setFontName(name);
                    p.setFontSize(size);
                    p.setFontItalic(false);
                }
            });
            QString text = ReplaceAll(header, QStringLiteral("&[Seite]"), QString::number(page));
            text = ReplaceAll(text, QStringLiteral("&[Datum]"), Format(now(), QStringLiteral("dd.mm.yyyy")));
            // In this format nn means minutes, since mm means months.
            text = ReplaceAll(text, QStringLiteral("&[Zeit]"), Format(now(), QStringLiteral("hh:nn")));
            quietly([&] {
                p.setCurrentX(leftMarginCm);
                p.setCurrentY(0.5);
                p.setFontBold(true);
                p.Print(text);
                p.setFontBold(false);
                // Leaves an empty line between the header and the first entry.
                p.Print();
            });
        }
        quietly([&] {
            // Only X is set: Y stays where the last Print left it, and the page check for the next
            // entry relies on that.
            p.setCurrentX(leftMarginCm);
            p.Print(list.List(i));
        });
    }
    // An empty list has started no page, so there is neither a footer nor a document to end.
    if (page == 0) return;
    PrintFooter(leftMarginCm, false);
    quietly([&] { p.EndDoc(); });
}

void ListPrinterFonts(ListControl& list) {
    const double started = Timer();
    WaitCursor hourglass;
    int count = 0;
    // If the query fails, count stays 0 and the message appears as if there were no fonts; the
    // list then keeps its old entries.
    quietly([&] { count = printer().FontCount(); });
    if (count == 0) {
        MsgBox(QStringLiteral("Es sind keine Drucker-Schriften installiert!"), vbCritical | vbOKOnly,
               QStringLiteral("Keine Drucker-Schriften gefunden"));
    } else {
        list.Clear();
        for (int i = 0; i < count; ++i)
            quietly([&] { list.AddItem(printer().Fonts(i)); });
    }
    // Timer counts seconds since midnight; a run across midnight gives a negative difference and
    // no sound.
    if (Timer() - started > 5) SoundPlay(QStringLiteral("#SystemExclamation"));
}

bool PrinterSelect(const QString& deviceName) {
    return printer().selectDevice(deviceName);
}
