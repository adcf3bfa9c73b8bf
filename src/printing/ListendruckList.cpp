// The list print of the list printing window: every chosen address through
// the chosen mask, block under block, each page a print job of its own.
#include "common/ControlsEnable.h"
#include "common/WaitCursor.h"
#include "env/FontTexts.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "printing/ListMaskText.h"
#include "printing/Listendruck.h"
#include "services/ListPrint.h"
#include "services/PrintJob.h"
#include "services/PrinterSet.h"
#include "services/TextBlockPrint.h"
#include "templates/MaskApply.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>

#include <optional>

namespace {

const QString kTitle = QStringLiteral("Adressen drucken");
const QString kPrintError = QStringLiteral("Es ist ein Fehler beim Drucken aufgetreten.");

// A page begun and not sent when the print leaves by an error would reach the
// printer half placed with the next job: it is thrown away.
class OpenPageDiscard {
public:
    ~OpenPageDiscard() {
        if (printer().documentOpen()) printer().KillDoc();
    }
};

} // namespace

void Listendruck::mnuListeDrucken_Click() {
    if (Liste->selectedItems().isEmpty()) {
        MsgBox(QStringLiteral("Es sind keine Adressen zum Drucken ausgewählt!"), vbOKOnly + vbCritical,
               kTitle);
        return;
    }
    if (ComboMasken->currentIndex() < 0) {
        MsgBox(QStringLiteral("Bitte zuerst eine Maske auswählen."), vbOKOnly + vbCritical, kTitle);
        return;
    }
    const QString mask = ComboMasken->currentText();
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Verzalen_") + mask);
    dialog.setWindowTitle(QStringLiteral("Drucken - Verzalen ") + mask);
    if (!PrinterSetShow(dialog)) return;

    WaitCursor wait;
    const OpenPageDiscard discard;
    // Each page is a job of its own on a print queue; "PDF-Datei" asks once
    // and writes every page of every copy into one file.
    PrintRun pages;
    // A Cancel at a page confirmation of an earlier print must not cut this one short.
    ListStopRequested = 0;
    // The window's controls come back before the error dialog's answer is acted on.
    StepRunner run([this] {
        ControlsEnable(true, this);
        return kPrintError;
    });
    const int copies = printerSet().ComboAnzahl->currentIndex() + 1;
    // A Cancel at a page confirmation ends the print after that page,
    // the copies still to come included.
    for (int copy = 0; copy < copies && !run.left() && ListStopRequested == 0; ++copy)
        listCopyPrint(mask, run);
    if (run.left()) return;
    ControlsEnable(true, this);
    PrinterSetUnload();
    hide();
}

void Listendruck::listCopyPrint(const QString& mask, StepRunner& run) {
    Printer& p = printer();
    double bottomMargin = 0;
    QList<qint32> colours;
    int nextColour = 0;
    bool pageOpen = false;
    run.step(1, [&] {
        ListPageNumber = 0;
        ProgressBar->setValue(0);
        ProgressBar->setVisible(true);
    });
    run.step(3, [&] {
        p.setScaleMode(vbCentimeters);
        p.setScaleLeft(-printerSet().ComboRandX->currentIndex() / 10.0);
        p.setScaleTop(-printerSet().ComboRandY->currentIndex() / 10.0);
    });
    run.step(4, [&] {
        bottomMargin = Val(IniReadInit(QString(), QStringLiteral("DruckerPositionierung"),
                                       QStringLiteral("RandUntenMM"), QStringLiteral("15"))) /
                       10;
    });
    run.step(5, [&] {
        FontFromText(
            TextPrnFont,
            IniRead(MaskSettingsPath(), QStringLiteral("MaskenFonts"), mask, FontToText(TextPrnFont)),
            QStringLiteral("Alles"));
    });
    run.step(7, [&] {
        colours = ListColourCycle(IniRead(MaskSettingsPath(), QStringLiteral("MaskenWechsler"),
                                          mask + QStringLiteral(" #Farbe"), QString()));
    });
    run.step(8, [&] { ControlsEnable(false, this); });

    const int count = Liste->count();
    // The bar and the window follow the run, not each address.
    Pacer pacer;
    // The mask is taken once for the run, at the first marked address.
    std::optional<MaskFill> fill;
    for (int i = 0; i < count && !run.left(); ++i) {
        pacer.itemDone(i, count - 1, [this](int done, int last) {
            if (last > 0) ProgressBar->setValue(done * 100 / last);
        });
        if (!Liste->item(i)->isSelected()) continue;
        bool lastOfCopy = false;
        if (!pageOpen) {
            run.step(93, [&] {
                ListPageStart();
                pageOpen = true;
                lastOfCopy = ListStopRequested == 1;
            });
        }
        QString rest;
        run.step(94, [&] {
            if (!fill) fill.emplace(mask);
            const QString text = ListSeparatorsTidy((*fill)(Liste->item(i)->text()));
            if (!colours.isEmpty()) {
                p.setForeColor(colours.at(nextColour));
                nextColour = (nextColour + 1) % int(colours.size());
            }
            rest = TextBlockPrint(p, text, -1, -1, -1, 2 * p.ScaleHeight());
        });
        run.step(98, [&] {
            p.Print();
            pageOpen = true;
        });
        run.step(910, [&] {
            const double lines = rest.count(u'\r') + 2;
            // The printable area ends at the scale's top edge plus its height:
            // with a top margin the scale starts above position 0, and the
            // next address would otherwise be placed into the bottom margin,
            // or below the paper's edge.
            const double printableEnd = p.ScaleTop() + p.ScaleHeight();
            if (p.CurrentY() + lines * p.TextHeight(QStringLiteral("Ay")) + bottomMargin >= printableEnd ||
                ODruckenSeiteProAdr->isChecked()) {
                PrintFooter(0, false);
                p.EndDoc();
                pageOpen = false;
            }
        });
        if (lastOfCopy) break;
    }
    if (pageOpen) {
        run.step(10, [&] {
            PrintFooter(0, false);
            p.EndDoc();
        });
    }
}

void Listendruck::ListPageStart() {
    Printer& p = printer();
    if (ODruckenWaitForPage->isChecked()) {
        const int answer =
            MsgBox(QStringLiteral("Drucke jetzt Seite ") + QString::number(ListPageNumber + 1) +
                       QStringLiteral(" von »") + TxtÜberschrift->text() + QStringLiteral("«."),
                   vbOKCancel + vbInformation, QStringLiteral("Adressen-Ausdruck"));
        if (answer == vbCancel) ListStopRequested = 1;
    }
    ++ListPageNumber;
    p.setFontSize(1);
    p.Print(QStringLiteral(" "));
    const QFont f = TextPrnFont->font();
    const double size = f.pointSizeF() > 0 ? f.pointSizeF() : 10;
    p.setFontName(f.family());
    p.setFontSize(size);
    p.setFontUnderline(f.underline());
    p.setFontStrikethru(f.strikeOut());
    p.setFontItalic(f.italic());
    p.setFontBold(f.bold());
    p.setForeColor(colorNumber(TextPrnFont->palette().color(TextPrnFont->foregroundRole())));
    p.setCurrentY(
        Val(IniRead(QString(), QStringLiteral("Drucker"), QStringLiteral("RandOben"), QStringLiteral("0"))) /
        10);
    if (ODruckenSeiteProAdr->isChecked() || TxtÜberschrift->text().isEmpty()) return;
    p.setFontSize(size + 2);
    p.Print(TxtÜberschrift->text() + QStringLiteral(", Seite ") + QString::number(ListPageNumber));
    p.setFontSize(size);
    p.Print();
}
