/*
 * Turns a runtime error into a message, a record in the INI and a question to the user, and
 * returns a result code. Both entry points fill one report and hand it to show, whose quiet steps
 * build the text piece by piece in shared locals. The record is written before anybody is asked.
 * The answer, or the fact that the run works alone, decides between result 5 and 2; 0 means there
 * was no error.
 */
#include "env/ErrorShow.h"
#include "env/SoundPlay.h"

#include "env/DebugLog.h"
#include "env/DiagnoseReport.h"
#include "env/HomepageOpen.h"
#include "env/RunState.h"
#include "env/SupportContacts.h"
#include "env/ini/Ini.h"

#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "common/SoundsKeys.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// Holds no opener until one is set; without one the mail step does nothing.
ErrorMailOpener& mailOpener() {
    static ErrorMailOpener opener;
    return opener;
}

QString tipFor(int number) {
    switch (number) {
    case 482:
        return QStringLiteral("Tipp: Ist der Drucker angeschaltet?");
    case 52:
    case VbError::kFileNotFound:
    case 64:
    case VbError::kPathFileAccess:
    case VbError::kPathNotFound:
        return QStringLiteral("Tipp: Ist der Dateiname in Ordnung?");
    case VbError::kPermissionDenied:
        return QStringLiteral("Tipp: Ist der Schreibschutz entfernt?");
    case 71:
        return QStringLiteral("Tipp: Ist eine Diskette eingelegt?");
    case 380:
        return QStringLiteral("Tipp: Evtl. andere Schriftart wählen.");
    default:
        return {};
    }
}

// The error state as the dialog shows it, and the number it files the error under.
struct Report {
    // Tip and INI record go by number, the message shows stateNumber: for an error 53 that the
    // caller detected itself the dialog says #0 while the record says 53.
    int number = 0;      // the error value
    int stateNumber = 0; // the error state's own
    QString description;
    QString source;
    int line = 0;
};

int show(const Report& r, const QString& contextIn) {
    if (r.number == 0) return 0;
    // Nothing in here may raise an error of its own: a failing step is skipped.
    StepRunner steps(QStringLiteral("ErrorShow"), StepRunner::Mode::Quiet);
    const QString program = IniProgramSection();
    QString context = contextIn;
    QString errorLine, tip, body, reportText;
    bool offerUpdate = false;
    // Override cursors form a stack, so the loop takes them off until none is left; a single
    // restore could leave a wait cursor over the dialog.
    steps.step(3, [] {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    });
    // Each part ends with its own break or stays empty, so the body needs no test for missing
    // parts.
    steps.step(4, [&] {
        if (!context.isEmpty()) context += QStringLiteral("~~");
    });
    steps.step(5, [&] {
        errorLine = QStringLiteral("Fehler ´") + r.description + QStringLiteral(" #") +
                    QString::number(r.stateNumber) + QStringLiteral("´ in ´") + r.source +
                    QStringLiteral("´.~~");
    });
    steps.step(6, [&] {
        tip = tipFor(r.number);
        if (!tip.isEmpty()) tip += QStringLiteral("~~");
    });
    // The keys are the same each time, so the record holds the last error only.
    steps.step(7, [&] {
        const QString section = QStringLiteral("Fehler");
        IniWrite({}, section, QStringLiteral("Programm"), program);
        IniWrite({}, section, QStringLiteral("Wann"), Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")));
        IniWrite({}, section, QStringLiteral("Nummer"),
                 QString::number(r.number) + QStringLiteral(", ") + VbError::standardText(r.number));
        IniWrite({}, section, QStringLiteral("Pos"), QString::number(r.line));
        IniWrite({}, section, QStringLiteral("Txt1"), context);
        IniWrite({}, section, QStringLiteral("Txt2"), errorLine);
    });
    steps.step(8, [] { SoundPlay(QStringLiteral("#SystemHand")); });
    steps.step(9, [&] {
        body = QStringLiteral("Es ist ein Fehler im Programm ") + program +
               QStringLiteral(" aufgetreten.~~") + context + errorLine + tip;
    });
    steps.step(10, [&] { reportText = MsgTextFormat(body) + QStringLiteral("\r\n\r\n"); });
    // If finding the age fails, the flag stays false and the mail question is asked. The flag also
    // picks the action after Yes, so question and action must go by the same value.
    steps.step(11, [&] { offerUpdate = ProgramAge() > float(2.0 / 12.0); });
    const QString question =
        offerUpdate ? QStringLiteral(
                          "Evtl. ist der Fehler durch das Installieren der aktuellen Version behoben.~~"
                          "Möchten Sie jetzt die Internetseite mit Download-Möglichkeiten für Updates laden?")
                    : QStringLiteral("Möchten Sie ein Fehlerprotokoll per eMail versenden?~"
                                     "Evtl. ist es möglich, dass sich so das Problem beheben lässt.");
    // Stands if the dialog itself fails, so that case counts as Cancel and gives 2.
    int answer = vbCancel;
    if (RunAttendanceNow() == RunAttendance::Alone) {
        // Nobody answers in a run that works alone: the error is kept where
        // it can be read afterwards, and the procedure leaves, as on Cancel.
        steps.step(13, [&] { UnattendedMessage(body); });
        return 2;
    }
    steps.step(13, [&] {
        // The second button is No, so a bare Enter neither opens a page nor touches the clipboard.
        answer = MsgBox(MsgTextFormat(body + QStringLiteral("~~") + question),
                        vbYesNoCancel | vbCritical | vbDefaultButton2 | vbSystemModal,
                        QStringLiteral("Fehler im Programm ") + program);
    });
    if (answer == vbYes) {
        if (offerUpdate) {
            steps.step(14, [] { HomepageOpen(QStringLiteral("Download")); });
        } else {
            // The clipboard is filled before the mail opens, because the mail asks the user to
            // paste the report from it.
            steps.step(14, [&] {
                if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                    clipboard->clear();
                    clipboard->setText(reportText + DiagnoseReport() + QStringLiteral("\r\n-"));
                }
            });
            steps.step(15, [] {
                if (const ErrorMailOpener& open = mailOpener())
                    open(SupportMailAddress(), QStringLiteral("Vertrieb - Probleme (Diagnose-Bericht)"),
                         QStringLiteral("Fügen Sie hier bitte den Fehler-Bericht aus der Zwischenablage per "
                                        "Strg-V ein."));
            });
        }
        return 5;
    }
    // No gives the same result as Yes; anything else, a failed dialog included, gives 2.
    return answer == vbNo ? 5 : 2;
}

} // namespace

int ErrorShow(const VbError& error, const QString& context) {
    return show({error.number(), error.number(), error.description(), error.source(), error.line()}, context);
}

int ErrorShow(int errorNumber, const QString& context) {
    // No error state is current for a number the caller detected itself.
    return show({errorNumber, 0, QString(), QString(), 0}, context);
}

void installErrorShow() {
    // The handler passes the result of the dialog back to whoever called it with the error.
    setErrorHandler([](const VbError& error, const QString& context) { return ErrorShow(error, context); });
    // What the quiet procedures skip never reaches the dialog; the debug log keeps it.
    installQuietSkipLog();
}

// Replaces the opener set before; an empty one switches the mail step off again.
void ErrorShowMailOpenerSet(ErrorMailOpener opener) {
    mailOpener() = std::move(opener);
}
