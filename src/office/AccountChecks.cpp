/*
 * Hands a bank code and an account number to one of three checks, chosen by the index
 * mnuChkKontoV_Click() gets. Index 0 writes them to an INI file and starts a script without
 * waiting, 1 runs a program on a text file and reads its output back, 2 opens a web address. The
 * two programs' paths come from the back-office INI with defaults below the back-office folder, so
 * backOfficeKnown() is asked before a path is built.
 */
#include "office/AccountChecks.h"

#include "common/EnvironmentChecks.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/SoundPlay.h"
#include "env/ini/Ini.h"
#include "office/OfficeFolder.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

// In milliseconds and not constant, so other code can change the wait; read when the waiting for a
// run begins.
int AccountCheckerTimeoutMs = 30000;

namespace {

const QString kCheckTitle = QStringLiteral("Kontodaten prüfen");
const QString kResultTitle = QStringLiteral("Prüfung der Bankverbindung");

// Shows the message itself; callers just return on false.
bool backOfficeKnown(const QString& title) {
    if (!officedesk::backOfficeFolder().isEmpty()) return true;
    MsgBox(QStringLiteral("Es ist kein Vertriebs-Ordner eingestellt (VertriebOrdner in [Allgemein])."),
           vbExclamation, title);
    return false;
}

// Cuts closing slashes but keeps a lone one: "/a/b//" becomes "/a/b", while "/" stays the root
// instead of turning into an empty path.
QString storedPath(const QString& value) {
    QString path = paths::fromStored(Trim(value));
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return paths::resolveCaseInsensitive(path);
}

QString firstCheckerFolder() {
    return storedPath(IniRead(officedesk::backOfficeIni(), QStringLiteral("Pfad"), QStringLiteral("chkBank"),
                              officedesk::backOfficeFolder() + QStringLiteral("/Verzalen/zblz")));
}

// Waits for the checker with the window repainting; user input waits, so
// that no second check can start meanwhile. False at the time-out, when the
// checker is stopped.
bool finishedInTime(QProcess& process) {
    QDeadlineTimer deadline(AccountCheckerTimeoutMs);
    // Waits in slices of 50 ms with the events handled between them, so the limit can be passed by
    // one slice and the time the events take.
    while (!process.waitForFinished(50)) {
        // waitForFinished() is also false for a process that has already ended, as it can during
        // processEvents(); without this test such a run would count as timed out.
        if (process.state() == QProcess::NotRunning) return true;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (deadline.hasExpired()) {
            process.kill();
            // Gives the killed process up to two seconds to end, since the caller's QProcess is
            // destroyed soon after.
            process.waitForFinished(2000);
            return false;
        }
    }
    return true;
}

} // namespace

void BankCodeCheckerStart(const QString& bankCode, const QString& account) {
    if (Trim(bankCode).isEmpty() && Trim(account).isEmpty()) {
        SoundPlay(QStringLiteral("#SystemQuestion"));
        return;
    }
    // An account number without a bank code ends here too, as the empty code has length 0.
    if (bankCode.size() < 8) {
        MsgBox(QStringLiteral("Bankleitzahl ist ungültig."), vbExclamation, kCheckTitle);
        return;
    }
    if (!backOfficeKnown(kCheckTitle)) return;
    const QString folder = firstCheckerFolder();
    if (!QFileInfo(folder).isDir()) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte den Ordner des Prüf-Programms~~'") + folder +
                             QStringLiteral("'~~nicht finden.")),
               vbExclamation, kCheckTitle);
        return;
    }
    // The script gets no values as arguments, so both must be in the INI before it starts.
    const QString ini = folder + QStringLiteral("/Auto_1.ini");
    IniWrite(ini, QStringLiteral("Konto"), QStringLiteral("BLZ"), bankCode);
    IniWrite(ini, QStringLiteral("Konto"), QStringLiteral("KNR"), account);
    // The checker's own start script, run in its folder; it shows its result itself.
    const QString script = paths::findCaseInsensitive(firstCheckerFolder(), QStringLiteral("Auto_1.sh"));
    const bool found = QFileInfo(script).isFile();
    if (!found || !QProcess::startDetached(QStringLiteral("/bin/sh"), {script}, folder))
        MsgBox(
            MsgTextFormat(QStringLiteral("Konnte das Prüf-Programm~~'") + script +
                          (found ? QStringLiteral("'~~nicht starten.") : QStringLiteral("'~~nicht finden."))),
            vbExclamation, kCheckTitle);
}

// Every return before the program has started leaves ran false, after a sound or a message to the
// user; the caller then has nothing to add.
AccountCheckResult AccountCheckerRun(const QString& bankCodeIn, const QString& accountIn) {
    AccountCheckResult result;
    const QString bankCode = Trim(bankCodeIn);
    const QString account = Trim(accountIn);
    if (bankCode.isEmpty() && account.isEmpty()) {
        SoundPlay(QStringLiteral("#SystemQuestion"));
        return result;
    }
    if (!backOfficeKnown(kCheckTitle)) return result;
    const QString program = storedPath(
        IniReadInit(officedesk::backOfficeIni(), QStringLiteral("Pfade"), QStringLiteral("chkBankVelmar"),
                    officedesk::backOfficeFolder() + QStringLiteral("/Verzalen/KontoChk/Chkfile.exe")));
    const QString folder = QFileInfo(program).absolutePath();
    const QString in = folder + QStringLiteral("/ChkIn.txt");
    const QString out = folder + QStringLiteral("/ChkOut.txt");
    if (!QFileInfo(program).isFile()) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte das Prüf-Programm~~'") + program +
                             QStringLiteral("'~~nicht finden.")),
               vbExclamation, kCheckTitle);
        return result;
    }
    try {
        textfile::writeLines(in, {QStringLiteral("1,") + bankCode + u',' + account});
    } catch (const VbError& e) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte die Datei~~'") + in +
                             QStringLiteral("'~~nicht schreiben: ") + e.description()),
               vbExclamation, kCheckTitle);
        return result;
    }
    // The output of an earlier run must not be taken for this one's.
    if (QFileInfo::exists(out)) {
        QFile::remove(out);
        QCoreApplication::processEvents();
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    // Both redirections have to be set before start(); the program then reads ChkIn.txt as its
    // standard input and prints into ChkOut.txt.
    process.setStandardInputFile(in);
    process.setStandardOutputFile(out);
    process.start(program, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    if (!process.waitForStarted(5000)) {
        MsgBox(MsgTextFormat(QStringLiteral("Konnte das Prüf-Programm~~'") + program +
                             QStringLiteral("'~~nicht starten.")),
               vbExclamation, kCheckTitle);
        return result;
    }
    // Means started, not finished: after a time-out ran stays true and findings holds the text
    // about the result file.
    result.ran = true;
    QString findings;
    if (finishedInTime(process) && QFileInfo::exists(out)) {
        QStringList lines;
        try {
            lines = textfile::readLines(out);
        } catch (const VbError&) {
        }
        for (const QString& line : lines)
            findings += line + u' ';
    } else {
        findings = QStringLiteral("Konnte die Ergebnis-Datei~~'") + out +
                   QStringLiteral("'~~nicht finden.~~Keine Prüfung der Kontodaten möglich.");
    }
    findings = Trim(findings);
    // back() needs at least one character, hence the test. "Konto falsch" gets a full stop, "Konto
    // falsch!" keeps its own mark.
    if (!findings.isEmpty()) {
        UmlautsToOem(findings);
        if (!QStringLiteral(".!?,;:").contains(findings.back())) findings += u'.';
    }
    result.findings = findings;
    return result;
}

QString AccountCheckOnlineUrl(const QString& bankCode, const QString& account) {
    QString base =
        Trim(IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("KontoCheckUrl"), QString()));
    if (base.isEmpty()) return {};
    // The path added below brings its own slash, so a base with one or more at its end still gives
    // exactly one.
    while (base.endsWith(u'/'))
        base.chop(1);
    // Blanks around a value go; an & inside becomes %26 and so cannot begin a parameter of its
    // own.
    const auto encoded = [](const QString& v) {
        return QString::fromLatin1(QUrl::toPercentEncoding(Trim(v)));
    };
    return base + QStringLiteral("/bank?BLZ=") + encoded(bankCode) + QStringLiteral("&KTO=") +
           encoded(account) + QStringLiteral("&UN=&PW=");
}

void mnuChkKontoV_Click(int index) {
    WaitCursor hourglass;
    AddressWindow& w = addressWindow();
    // Page 2 is the third one, so it exists only from three tabs on.
    if (w.tabCount() > 2) w.setTabPage(2);
    WaitSeconds(0.8);
    const QString bankCode = w.Feld(18).Text();
    const QString account = w.Feld(17).Text();
    if (index == 0) {
        BankCodeCheckerStart(bankCode, account);
        WaitSeconds(1.5);
    } else if (index == 1) {
        const AccountCheckResult r = AccountCheckerRun(bankCode, account);
        if (!r.ran) return;
        if (r.findings.isEmpty()) {
            MsgBox(QStringLiteral("Die Bankverbindung ist in Ordnung."), vbInformation, kResultTitle);
            return;
        }
        // No is the default button, so a quick Enter leaves the clipboard alone.
        const int answer =
            MsgBox(MsgTextFormat(QStringLiteral("Die Bankverbindung ist nicht in Ordnung.~~") + r.findings +
                                 QStringLiteral("~~Hinweis in die Zwischenablage kopieren?")),
                   vbYesNo | vbCritical | vbDefaultButton2, kResultTitle);
        if (answer == vbYes) QGuiApplication::clipboard()->setText(r.findings);
    } else if (index == 2) {
        const QString url = AccountCheckOnlineUrl(bankCode, account);
        if (url.isEmpty()) {
            MsgBox(QStringLiteral("Keine Adresse für die Online-Prüfung eingestellt."), vbExclamation,
                   kCheckTitle);
            return;
        }
        shell::openUrl(url);
    }
}
