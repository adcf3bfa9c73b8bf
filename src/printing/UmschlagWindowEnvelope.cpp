// The envelope window's other layouts, the window envelope and the parcel
// label, and its commands on the recipient box.
#include "printing/Umschlag.h"

#include "common/TextHelpers.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/RecipientTexts.h"
#include "services/PrintJob.h"
#include "services/TextBlockPrint.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// These layouts have no numbered dialog of their own: a failure is reported
// once and the print stops, so no log line tells of a page that did not come.
const QString kPrintError = QStringLiteral("Es ist ein Fehler beim Drucken aufgetreten.");

QString ini(const char* key, const char* defaultValue) {
    return IniRead(QString(), QString(), QString::fromLatin1(key), QString::fromLatin1(defaultValue));
}

} // namespace

void Umschlag::mnuDruckenUmschlagsfenster_Click() {
    const QString senderLine = SenderOneLine(TxtAbsender->Text());
    const QString recipient = TxtEmpfänger->Text();
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Umschlagsfenster"));
    dialog.setWindowTitle(QStringLiteral("Drucken als Umschlagsfenster - Verzalen, ") + windowTitle());
    dialog.frmAnzahl->setEnabled(false);
    dialog.frmRänder->setEnabled(true);
    dialog.frmWeiten->setEnabled(false);
    if (!PrinterSetShow(dialog)) return;

    Printer& p = printer();
    PrintJobEnd end(p);
    StepRunner run(kPrintError);
    double mX = 0;
    const auto step = [&](int n, const std::function<void()>& body) {
        return !run.failed() && run.step(n, body);
    };
    step(4, [&] {
        end.busy();
        mX = dialog.marginXmm() / 10.0;
        const double mY = dialog.marginYmm() / 10.0;
        p.setScaleMode(vbCentimeters);
        p.setScaleLeft(-mX);
        p.setScaleTop(-(mY + Val(ini("UmschlagsfensterOffsetY", "0")) / 10));
    });
    step(5, [&] {
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.Print();
        p.setCurrentX(0);
        p.setCurrentY(0);
    });
    step(6, [&] {
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(WindowEnvelopeFontSize(ini("UmschlagsfensterFontSize1", "8")));
        TextBlockPrint(p, senderLine, 2, 4.9, 12, -1);
    });
    step(7, [&] {
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(WindowEnvelopeFontSize(ini("UmschlagsfensterFontSize2", "14")));
        const QString addition = Trim(TxtEmpfängerZusatz->currentText());
        TextBlockPrint(p, addition.isEmpty() ? recipient : addition + kCrLf + kCrLf + recipient, 2, 5.5, 17,
                       -1);
    });
    step(8, [&] { p.Line(-mX, 9.9, -mX + 0.2, 9.9); });
    if (step(9, [&] { p.EndDoc(); })) step(9, [&] { Umschlag_Logbuch(QStringLiteral("Umschlagsfenster")); });
}

void Umschlag::mnuDruckenPostPaket_Click(int index) {
    PrinterSet& dialog = PrinterSetPrepare(QStringLiteral("Verzalen_PostPaket"));
    dialog.setWindowTitle(QStringLiteral("Drucken - Verzalen Post-Paket"));
    dialog.frmAnzahl->setEnabled(false);
    dialog.optAusrichtung[1]->setEnabled(false);
    if (!PrinterSetShow(dialog)) return;

    Printer& p = printer();
    PrintJobEnd end(p);
    StepRunner run(kPrintError);
    double ox = 0, oy = 0;
    QString rest;
    const auto step = [&](int n, const std::function<void()>& body) {
        return !run.failed() && run.step(n, body);
    };
    step(2, [&] {
        end.busy();
        p.setScaleMode(vbCentimeters);
        p.setFontSize(1);
        p.Print();
    });
    step(3, [&] {
        ox = dialog.marginXmm() / 10.0 - 1;
        oy = dialog.marginYmm() / 10.0 - 1;
    });
    step(4, [&] {
        p.setForeColor(0);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontBold(false);
    });
    step(5, [&] {
        p.setFontSize(12);
        TextBlockPrint(p, ParcelSender(TxtAbsender->Text()), ox + 0.3, oy + 2.1, -1, -1);
    });
    step(6, [&] {
        p.setForeColor(0);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontBold(false);
        p.setFontSize(13);
        rest = TextBlockPrint(p, LineBreaksTrim(TxtEmpfänger->Text()), ox + 7.5, oy + 2.1, -1, -1);
    });
    step(7, [&] {
        if (!Trim(rest).isEmpty())
            MsgBox(QStringLiteral("Evtl. passte folgender Teil der Anschrift nicht mehr in die Vorgabe!") +
                       kCrLf + kCrLf + rest,
                   vbCritical + vbOKOnly, QStringLiteral("Post Aufkleber drucken"));
    });
    if (!step(8, [&] { p.EndDoc(); })) return;
    step(6, [&] {
        Umschlag_Logbuch(index == 0 ? QStringLiteral("Post-Paket") : QStringLiteral("Post-Päckchen"));
    });
    PulEnde_Click();
}

void Umschlag::mnuFlipAA_Click() {
    const QString recipient = TxtEmpfänger->Text();
    TxtEmpfänger->setText(TxtAbsender->Text());
    TxtAbsender->setText(recipient);
}

void Umschlag::mnuEmpfängerCase_Click() {
    TxtEmpfänger->setText(RecipientCleanUp(TxtEmpfänger->Text()));
}

void Umschlag::mnuEmpfängerUCaseSel_Click() {
    TxtEmpfänger->setSelText(MarkedUpper(TxtEmpfänger->SelText()));
}
