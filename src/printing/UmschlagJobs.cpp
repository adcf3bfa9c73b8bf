// The envelope window without a user: the job words of bezAutoJob, the
// clipboard watch, the run over the selected addresses; the envelope log,
// its viewer and the positioning sheet switch; and the main window's
// commands that open the window.
#include "printing/Umschlag.h"

#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/CommandLine.h"
#include "env/Folders.h"
#include "env/NameCapitalize.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/Sounds.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/EnvelopeLog.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/Logbuch.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

void Umschlag::TimerAutoJob_Timer() {
    TimerAutoJob->stop();
    const QString job = bezAutoJob->text().toLower();
    if (job.contains(QStringLiteral("druckenumschlagsfenster."))) mnuDruckenUmschlagsfenster_Click();
    if (job.contains(QStringLiteral("druckenumschlagsfensterza"))) {
        if (commandLine().text.contains(QStringLiteral("makro=UmschlagsfensterZA.Warensendung"),
                                        Qt::CaseInsensitive))
            TxtEmpfängerZusatz->setCurrentText(QStringLiteral("Warensendung"));
        TxtEmpfänger->setText(QStringLiteral("Warte auf Text in Zwischenablage..."));
        TimerPrnZa->start();
    }
    if (job.contains(QStringLiteral("autoclose"))) PulEnde_Click();
}

void Umschlag::TimerPrnZa_Timer() {
    // A step that fails is passed over: one text that does not print must
    // not end the watch.
    StepRunner run(QStringLiteral("TimerPrnZa_Timer"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        ClipboardWaitMinutes += float(TimerPrnZa->interval()) / 1000.0f / 60.0f;
        if (ClipboardWaitMinutes > 30.0f) PulEnde_Click();
    });
    QString text;
    run.step(2, [&] { text = QGuiApplication::clipboard()->text(); });
    if (text.isEmpty()) return;
    run.step(3, [&] {
        if (text == text.toLower() || text == text.toUpper()) text = NameCapitalize(text);
    });
    if (text.size() <= 4 || text == LastClipboardText) return;
    LastClipboardText = text;
    run.step(6, [&] {
        TxtEmpfänger->setText(text);
        QCoreApplication::processEvents();
        mnuDruckenUmschlagsfenster_Click();
        QCoreApplication::processEvents();
        sounds().play(QStringLiteral("#SystemAsterisk"));
    });
}

void Umschlag::mnuDrucken2_Click() {
    BatchPrintRunning = -1;
    // One file for the whole run when the envelopes go to "PDF-Datei".
    PrintRun envelopes;
    RecordList& list = addressWindow().Liste();
    for (int i = 0; i < list.ListCount(); ++i) {
        if (list.Selected(i)) {
            QCoreApplication::processEvents();
            list.setListIndex(i);
            QCoreApplication::processEvents();
            Vorgaben_Setzen();
            WaitSeconds(0.5);
            QCoreApplication::processEvents();
            PulDrucken_Click();
        }
        if (BatchPrintRunning == 0) break;
    }
    // Each print put its own hourglass back; the run set none.
    BatchPrintRunning = 0;
}

void Umschlag::Umschlag_Logbuch(const QString& mode) {
    EnvelopeLogWrite(mode, TxtEmpfänger->Text(), TxtAbsender->Text(), currentRecordLine());
}

void Umschlag::mnuLogbuch_Click() {
    const QDate today = now().date();
    LogbuchOpen(QStringLiteral("Logbuch - ") + windowTitle(), DataFolder(),
                QStringLiteral("Log_Umschlag*.txt"),
                {Format(today, QStringLiteral("dd.mm.yyyy")), Format(today, QStringLiteral("mm.yyyy")),
                 Format(today, QStringLiteral("yyyy"))});
}

void Umschlag::mnuPrnRahmen_Click() {
    mnuPrnRahmen->setChecked(!mnuPrnRahmen->isChecked());
    if (mnuPrnRahmen->isChecked())
        MsgBox(
            MsgTextFormat(QStringLiteral("Zur Orientierungshilfe werden einmalig entsprechende Markierungen "
                                         "gedruckt.~~Verwenden Sie am besten einen DIN-A4 Bogen.")),
            vbInformation, QStringLiteral("Umschlag - Positionierungsrahmen drucken"));
}

void PulBriefumschlag_Click() {
    showModal(&umschlag());
    UmschlagUnload();
}

void mnuPrnUmschlagsfenster_Click() {
    umschlag().bezAutoJob->setText(QStringLiteral("DruckenUmschlagsfenster.AutoClose."));
    showModal(&umschlag());
    UmschlagUnload();
}

void EnvelopeClipboardJobRun() {
    umschlag().bezAutoJob->setText(QStringLiteral("DruckenUmschlagsfensterZA."));
    showModal(&umschlag());
    UmschlagUnload();
}
