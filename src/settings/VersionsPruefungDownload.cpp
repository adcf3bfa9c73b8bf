// The installation button of the update dialog: download, the size and
// signature tests, the question, and the job that installs after the end.
#include "common/EnvironmentChecks.h"
#include "common/MessageText.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/SystemInfo.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "settings/HttpsFetch.h"
#include "settings/UpdateInstall.h"
#include "settings/UpdatePages.h"
#include "settings/VersionsPruefung.h"

#include <QFile>
#include <QPushButton>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Only the owner may read or write the setup until it has passed both tests.
bool setupWrite(const QString& path, const QByteArray& bytes) {
    SafeFile file(path);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.open() && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

void VersionsPruefung::install() {
    StepRunner steps(QStringLiteral("VersionsPrüfung.befOk_Click"), StepRunner::Mode::Quiet);
    QString download;
    const UpdateJob job = UpdateJobForThisProgram();
    steps.step(1, [&] { DebugLog(QStringLiteral("Versionsprüfung: Installation der neuesten Version")); });
    steps.step(2, [&] {
        txtInfo2->setText({});
        appendInfo2(
            QStringLiteral("Die aktuelle Version wird geladen; der Vorgang kann einige Minuten dauern...") +
            kCrLf + kCrLf);
    });
    steps.step(3, [&] {
        download = versionCopy(QStringLiteral("URL"), QStringLiteral("dlVerzalen"), QString()).trimmed();
    });
    steps.step(4, [&] { QFile::remove(job.setupPath); });
    steps.step(5, [&] {
        befOk[1]->setEnabled(false);
        waitCursor(true);
    });
    steps.step(6, [&] { IniCounterAdd({}, {}, QStringLiteral("Stat_UpdIni"), 1); });
    steps.step(7, [&] { DebugLog(QStringLiteral("Versionsprüfung: Online '") + download + u'\''); });
    QByteArray signature;
    steps.step(8, [&] {
        const QByteArray setup = HttpsFetch(download, qint64(2) * 1024 * 1024 * 1024);
        if (!setup.isEmpty()) setupWrite(job.setupPath, setup);
        if (!setup.isEmpty()) signature = HttpsFetch(download + QStringLiteral(".sig"), 1024);
    });
    steps.step(9, [&] { FileInfoText(QStringLiteral("Versionsprüfung: Lokal"), job.setupPath, true); });
    steps.step(10, [&] {
        befOk[1]->setEnabled(m_installable);
        waitCursor(false);
    });
    bool accepted = false;
    steps.step(11, [&] { accepted = SetupFileAccepted(job.setupPath, signature, UpdatePublisherKey()); });
    if (!accepted) {
        appendInfo2(kCrLf + QStringLiteral("Die neueste Version wurde leider nicht geladen.") + kCrLf);
        appendInfo2(kCrLf + QStringLiteral("Evtl. kann keine Internetverbindung hergestellt werden.") +
                    kCrLf);
        QFile::remove(job.setupPath);
        return;
    }
    appendInfo2(QStringLiteral("Laden der neuesten Version ist abgeschlossen...") + kCrLf);
    const int answer =
        MsgBox(MsgTextFormat(
                   QStringLiteral("Die Verzalen-Daten werden jetzt gespeichert,~das Programm beendet~und die "
                                  "neueste Version installiert.~~Vor jeder neuen Installation ist eine "
                                  "Datensicherung empfehlenswert!")),
               vbOKCancel | vbInformation, QStringLiteral("Installation der neuesten Version"));
    if (answer != vbOK) {
        QFile::remove(job.setupPath);
        return;
    }
    steps.step(16, [&] {
        QFile::setPermissions(job.setupPath,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    steps.step(18, [&] {
        if (IsInDevelopmentEnvironment())
            MsgBox(SetupJobScript(), vbOKOnly, QStringLiteral("Setup-Job '") + job.jobPath + u'\'');
    });
    steps.step(19, [&] { IniCounterAdd({}, {}, QStringLiteral("Stat_UpdRun"), 1); });
    bool started = false;
    steps.step(20, [&] { started = UpdateJobStartConfigured(job); });
    steps.step(17, [&] { FileInfoText(QStringLiteral("Versionsprüfung: Job"), job.jobPath, true); });
    if (!started) {
        // Ending now would leave the user without the program and without the
        // new version: the dialog stays, and nothing is left to run later.
        QFile::remove(job.setupPath);
        MsgBox(QStringLiteral("Die Installation konnte nicht gestartet werden."), vbExclamation | vbOKOnly,
               QStringLiteral("Installation der neuesten Version"));
        return;
    }
    steps.step(21, [&] {
        if (DebugLogMode() >= 1 && QFile::exists(DebugLogPath())) shell::openDocument(DebugLogPath());
    });
    UpdateEndRequested = true;
    befAbbrechen_Click();
}
