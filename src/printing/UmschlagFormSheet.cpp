// "Externes Formblatt &drucken..." (F8) of the envelope window: the current
// address, or each selected one, onto a pre-printed form sheet described in
// "DruckFormblätter.txt", one print job and one log line per address.
#include "printing/Umschlag.h"

#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/ProgramOpeners.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "printing/FormSheets.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/Auswahl.h"
#include "services/PrintJob.h"
#include "services/TextBlockPrint.h"
#include "templates/AddressTemplates.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kFormSheetError = QStringLiteral("Es ist ein Fehler beim Formblatt-Druck aufgetreten.");
const QString kSep = QStringLiteral("\r");

QString lastSheetSetting() {
    return IniRead(QString(), QString(), QStringLiteral("DruckFormblatt"));
}

// The sheet the user picks; empty when none.
QString formSheetChoose(int selectedAddresses) {
    AuswahlUnload();
    Auswahl& pick = auswahl();
    pick.setWindowTitle(selectedAddresses > 1
                            ? QStringLiteral("Formblatt für ") +
                                  Format(double(selectedAddresses), QStringLiteral("#,##0")) +
                                  QStringLiteral(" Ausdrucke wählen")
                            : QStringLiteral("Formblatt für Ausdruck wählen"));
    pick.CheckSingle->setChecked(true);
    ListControl& list = pick.Liste();
    const QString names = IniSectionsList(FormSheetsPath(), kSep);
    ListFromText(list, names, kSep);
    // Unset, the last sheet of the file is offered.
    QString wanted = lastSheetSetting();
    if (wanted.isEmpty() && list.ListCount() > 0) {
        const QStringList inFileOrder = names.split(kSep, Qt::SkipEmptyParts);
        wanted = inFileOrder.isEmpty() ? QString() : inFileOrder.last();
    }
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i) == wanted) list.setSelected(i, true);
    pick.befOk->setText(QStringLiteral("&Drucken"));
    if (pick.mnuListe) pick.mnuListe->setVisible(false);
    pick.TimerSize.start();
    showModal(&pick);
    QString chosen;
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.Selected(i)) chosen = list.List(i);
    AuswahlUnload();
    return chosen;
}

} // namespace

void Umschlag::mnuFormblattEdit_Click() {
    TextEditorOpen(FormSheetsPath(), 0);
}

void Umschlag::mnuFormblattDrucken_Click() {
    RecordList& records = addressWindow().Liste();
    const int selected = records.SelCount();
    const QString sheet = formSheetChoose(selected);
    if (sheet.isEmpty()) return;
    IniWrite(QString(), QString(), QStringLiteral("DruckFormblatt"), sheet);

    const QList<FormSheetItem> items =
        FormSheetItems(FormSheetLines(IniSectionRead(FormSheetsPath(), sheet, kSep, false)));
    PrinterSet& dialog = PrinterSetPrepare(sheet);
    dialog.setWindowTitle(QStringLiteral("Drucken nach Formblatt - ") + sheet);
    dialog.frmAnzahl->setEnabled(false);
    dialog.optAusrichtung[1]->setEnabled(false);
    if (!PrinterSetShow(dialog)) return;
    const double left = dialog.marginXmm() / 10.0;
    const double top = dialog.marginYmm() / 10.0;

    Printer& p = printer();
    PrintJobEnd end(p);
    end.busy();
    // One file for all sheets when they go to "PDF-Datei".
    PrintRun sheets(p);
    const bool several = selected > 1;
    const int current = records.ListIndex();
    const int first = several ? 0 : current;
    const int last = several ? records.ListCount() - 1 : current;
    if (several) BatchPrintRunning = -1;
    for (int i = first; i >= 0 && i <= last; ++i) {
        if (!records.Selected(i)) continue;
        try {
            if (several) {
                QCoreApplication::processEvents();
                records.setListIndex(i);
                QCoreApplication::processEvents();
                Vorgaben_Setzen();
                WaitSeconds(0.5);
            }
            formSheetPrint(sheet, items, left, top);
        } catch (const VbError& error) {
            // The page of a failed address must not reach the printer with the next one.
            if (p.documentOpen()) p.KillDoc();
            if (reportError(error, kFormSheetError) != 5) break;
        }
        if (several && BatchPrintRunning == 0) break;
    }
    BatchPrintRunning = 0;
}

void Umschlag::formSheetPrint(const QString& sheet, const QList<FormSheetItem>& items, double left,
                              double top) {
    Printer& p = printer();
    p.setScaleMode(vbCentimeters);
    p.setFontSize(1);
    p.Print();
    const FormSheetStyle style = FormSheetStyleRead(sheet);
    p.setFontName(style.font);
    p.setFontBold(style.bold);
    p.setForeColor(style.colour);
    p.setFontSize(style.size);
    if (style.hint.size() > 1)
        MsgBox(style.hint, vbInformation, QStringLiteral("Externes Formblatt drucken"));
    const QString line = currentRecordLine();
    const QString sender = TxtAbsender->Text();
    const QString recipient = TxtEmpfänger->Text();
    for (const FormSheetItem& item : items) {
        QString text = TemplateFill(item.text, line);
        text = ReplaceAll(text, QStringLiteral("{Absender}"), sender);
        text = ReplaceAll(text, QStringLiteral("{AbsenderEineZeile}"),
                          ReplaceAll(sender, QStringLiteral("\r\n"), QStringLiteral(" · ")));
        text = ReplaceAll(text, QStringLiteral("{Empfänger}"), recipient);
        // What does not fit is cut at the bottom edge.
        TextBlockPrint(p, text, left + item.xMm / 10, top + item.yMm / 10, -1, -1);
    }
    p.EndDoc();
    Umschlag_Logbuch(QStringLiteral("Formblatt: ") + sheet);
}
