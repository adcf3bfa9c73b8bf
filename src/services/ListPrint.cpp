#include "services/ListPrint.h"
#include "env/SoundPlay.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/SoundsKeys.h"
#include "common/WaitCursor.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

#include <algorithm>

namespace {

const QString kHeightProbe = QStringLiteral("Ay");
constexpr double kFooterLowestCm = 27.4;

bool footerEnabled() {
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
    return std::min(p.ScaleHeight() - 2.5 * p.TextHeight(kHeightProbe + PrintFooterText()) - p.ScaleTop(),
                    kFooterLowestCm);
}

void PrintFooter(double left, bool withoutText) {
    // A printer error loses what that step printed; the job goes on.
    StepRunner steps(QStringLiteral("PrintFooter"), StepRunner::Mode::Quiet);
    Printer& p = printer();
    steps.step(1, [&] { footerFont(p); });
    const bool hidden = withoutText || !footerEnabled();
    steps.step(2, [&] {
        p.setCurrentX(left);
        p.setCurrentY(PrintFooterTop());
    });
    if (!hidden) steps.step(3, [&] { p.Print(PrintFooterText()); });
    steps.step(4, [&] { p.setFontItalic(false); });
}

void ListPrint(const ListControl& list, const QString& header, const QString& fontName, double fontSize,
               double leftMarginCm) {
    // A printer error loses what that step printed; the job goes on.
    StepRunner steps(QStringLiteral("ListPrint"), StepRunner::Mode::Quiet);
    WaitCursor hourglass;
    Printer& p = printer();
    const bool footer = footerEnabled();
    int page = 0;
    double bottom = 0;
    for (int i = 0; i < list.ListCount(); ++i) {
        bool fits = false;
        if (i > 0) steps.step(1, [&] { fits = p.CurrentY() + p.TextHeight(kHeightProbe) <= bottom; });
        if (!fits) {
            steps.step(2, [&] {
                if (i > 0) p.NewPage();
            });
            ++page;
            steps.step(3, [&] {
                p.setFontName(fontName.isEmpty() ? QStringLiteral("Arial") : fontName);
                p.setFontSize(fontSize > 4 ? fontSize : 10);
                p.setFontBold(false);
                p.setFontItalic(false);
                p.setScaleMode(vbCentimeters);
            });
            steps.step(4, [&] {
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
            text = ReplaceAll(text, QStringLiteral("&[Zeit]"), Format(now(), QStringLiteral("hh:nn")));
            steps.step(5, [&] {
                p.setCurrentX(leftMarginCm);
                p.setCurrentY(0.5);
                p.setFontBold(true);
                p.Print(text);
                p.setFontBold(false);
                p.Print();
            });
        }
        steps.step(6, [&] {
            p.setCurrentX(leftMarginCm);
            p.Print(list.List(i));
        });
    }
    if (page == 0) return;
    PrintFooter(leftMarginCm, false);
    steps.step(7, [&] { p.EndDoc(); });
}

void ListPrinterFonts(ListControl& list) {
    // A font the printer cannot name is left out; no font at all is told below.
    StepRunner steps(QStringLiteral("ListPrinterFonts"), StepRunner::Mode::Quiet);
    const double started = Timer();
    WaitCursor hourglass;
    int count = 0;
    steps.step(1, [&] { count = printer().FontCount(); });
    if (count == 0) {
        MsgBox(QStringLiteral("Es sind keine Drucker-Schriften installiert!"), vbCritical | vbOKOnly,
               QStringLiteral("Keine Drucker-Schriften gefunden"));
    } else {
        list.Clear();
        for (int i = 0; i < count; ++i)
            steps.step(2, [&] { list.AddItem(printer().Fonts(i)); });
    }
    if (Timer() - started > 5) SoundPlay(QStringLiteral("#SystemExclamation"));
}

bool PrinterSelect(const QString& deviceName) {
    return printer().selectDevice(deviceName);
}
