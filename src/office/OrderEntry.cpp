/*
 * Takes one order from the form into the remarks of the current address, as a chain of numbered
 * steps that share the form pointer, the finished line and the selection start. The line is built
 * while the form is loaded, checked against the room left and appended, and only then is the form
 * unloaded. A step that calls run.leave() gives up the order at that point. The small functions
 * before the command hold the line's format and its length check.
 */
#include "office/OrderEntry.h"

#include "common/MessageText.h"
#include "env/CommandLine.h"
#include "env/RunState.h"
#include "office/BackOffice.h"
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "printing/Umschlag.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordLine.h"
#include "records/WindowMenu.h"
#include "services/DocumentPresets.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

QString OrderLineBuild(const QString& orderCode, const QString& income, const QString& expenses,
                       const QString& note) {
    // The blanks in front of "Ein:", "Aus:" and "(" are needed: the order statistics split a
    // remarks line at blanks and know these marks only at the start of a token.
    QString line = orderCode + QStringLiteral(" Ein:") + income + QStringLiteral(" Aus:") + expenses;
    if (!note.isEmpty()) line += QStringLiteral(" (") + Trim(note) + u')';
    return line;
}

QString OrderLineSeparator(const QString& remarks) {
    if (remarks.size() > 2 && !remarks.endsWith(QStringLiteral("\r\n"))) return QStringLiteral("\r\n");
    return {};
}

bool OrderLineFits(const QString& remarks, const QString& line, int bound) {
    // With a bound of 1024 and 900 characters of remarks that lack a final line break, a line of
    // 118 characters still fits (900 + 2 + 118 + 3 = 1023), one of 119 does not.
    return remarks.size() + OrderLineSeparator(remarks).size() + line.size() + 3 < bound;
}

int RemarksBoundNow() {
    return RemarksBound(FieldBoxesFields());
}

QString RemarksFullMessage() {
    return QStringLiteral(
        "Das Bemerkungsfeld ist voll. Ein paar alte Notizen löschen und Auftrag neu eingeben.");
}

QString RemarksFullTitle() {
    return QStringLiteral("Bemerkungsfeld ist voll");
}

void mnuVAuftragErstellen_Click() {
    AddressWindow& w = addressWindow();
    TextBox& remarks = w.Feld(FieldRemarks);
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Auftrag erstellen aufgetreten."));
    BestellCode* form = nullptr;
    QString line;
    int selStart = 0;
    run.step(1, [&] { w.setTabPage(0); });
    run.step(2, [&] {
        // The order line does not exist yet, so 99 characters are assumed for its length; step 7
        // measures the real one. Cancel is the default button.
        if (remarks.Text().size() + 99 > RemarksBoundNow() &&
            MsgBox(QStringLiteral(
                       "Das Bemerkungsfeld ist bald voll. Eventuell mal ein paar alte Notizen löschen. "
                       "Fortfahren?"),
                   vbOKCancel | vbQuestion | vbDefaultButton2,
                   QStringLiteral("Bemerkungsfeld bald voll")) != vbOK)
            run.leave();
    });
    run.step(3, [&] {
        // Without a back office the form would draw no number and save nothing.
        if (!BestellCodeLoaded()) {
            const QString problem = BackOfficeFolderProblem();
            if (!problem.isEmpty()) {
                MsgBox(MsgTextFormat(problem), vbExclamation, QStringLiteral("Auftrag erstellen"));
                run.leave();
                return;
            }
        }
        if (LCase(commandLine().text).contains(QStringLiteral("makro=neuerauftragperza")))
            w.StatusBar()
                .panel(QStringLiteral("Status"))
                .setText(QStringLiteral("Startzeit: ") +
                         Format(double(TickCount() - StartTick) / 1000.0, QStringLiteral("0.0")) +
                         QStringLiteral(" Sek (#3)"));
    });
    run.step(4, [&] {
        form = &bestellCode();
        showModal(form);
    });
    // Null when an earlier step gave up before the form was fetched; the steps below use the
    // pointer unchecked.
    if (!form) return;
    run.step(5, [&] {
        // A form closed without an order code leaves the remarks untouched.
        if (form->bezCode->text().isEmpty()) {
            BestellCodeUnload();
            run.leave();
        }
    });
    run.step(6, [&] {
        line = OrderLineBuild(form->bezCode->text(), form->txtEin->currentText(), form->txtAus->Text(),
                              form->txtAuftragsZusatz->currentText());
    });
    run.step(7, [&] {
        // The save checked the room before it booked anything; this holds only
        // when the address changed meanwhile. The form stays loaded with its entries.
        if (!OrderLineFits(remarks.Text(), line, RemarksBoundNow())) {
            MsgBox(RemarksFullMessage(), vbExclamation, RemarksFullTitle());
            run.leave();
        }
    });
    run.step(8, [&] {
        const QString joined = remarks.Text() + OrderLineSeparator(remarks.Text()) + line;
        FieldBoxPut(FieldRemarks, joined);
        // The code begins with date, blank and plus sign, as in "15.12.2026 +", which is 12
        // characters, so the selection starts at the order number.
        selStart = int(joined.size() - line.size()) + 12;
    });
    run.step(10, [&] { Satz_Zusammenfügen(0); });
    run.step(11, [&] { BestellCodeUnload(); });
    run.step(12, [&] {
        remarks.setSelStart(selStart);
        remarks.setSelLength(int(line.size()));
    });
    run.step(13, [&] {
        // Looks only at the selected new line, so a "%cd" in an older order above it opens no
        // envelope.
        if (remarks.SelText().contains(QStringLiteral("%cd"), Qt::CaseInsensitive)) {
            QCoreApplication::processEvents();
            PulBriefumschlag_Click();
        }
    });
}

void mnuVAuftragFormDrucken_Click() {
    // The trigger call takes just the menu name, so the template and the switches are passed in
    // these shared variables, set beforehand.
    DocTemplateHint = QStringLiteral("Bestellformular_manuell");
    DocAutoSwitches = QStringLiteral("/AutoPrint/AutoCreate");
    if (WindowMenu* menu = addressWindow().menu()) menu->trigger(QStringLiteral("mnuDocErstellen"));
}
