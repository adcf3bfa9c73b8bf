#include "settings/UpdateInstall.h"

#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/SafeFile.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>
#include <unistd.h>

bool UpdateEndRequested = false;

namespace {

std::function<bool(const UpdateJob&)>& starterSlot() {
    static std::function<bool(const UpdateJob&)> starter;
    return starter;
}

} // namespace

QString UpdatePublisherKey() {
    return IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("UpdatePublisherKey")).trimmed();
}

bool SetupSignatureValid(const QByteArray& data, const QByteArray& signature,
                         const QString& publicKeyBase64) {
    if (sodium_init() < 0) return false;
    const auto decoded = QByteArray::fromBase64Encoding(publicKeyBase64.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != crypto_sign_PUBLICKEYBYTES) return false;
    if (signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                       reinterpret_cast<const unsigned char*>(data.constData()),
                                       static_cast<unsigned long long>(data.size()),
                                       reinterpret_cast<const unsigned char*>(decoded.decoded.constData())) ==
           0;
}

bool SetupFileAccepted(const QString& path, const QByteArray& signature, const QString& publicKeyBase64) {
    QFile file(path);
    if (!file.exists() || file.size() < SetupMinimumSize) return false;
    if (!file.open(QIODevice::ReadOnly)) return false;
    return SetupSignatureValid(file.readAll(), signature, publicKeyBase64);
}

QString SetupFilePath() {
    return TempFolder() + QStringLiteral("/Setup_") + IniProgramSection();
}

QString SetupJobPath() {
    return TempFolder() + QStringLiteral("/Setup_Job.sh");
}

bool ProgramFolderUpdatable(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir() &&
           ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

UpdateJob UpdateJobForThisProgram() {
    UpdateJob job;
    job.jobPath = SetupJobPath();
    job.setupPath = SetupFilePath();
    job.programFolder = ProgramFolder();
    job.programFile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    job.processId = QCoreApplication::applicationPid();
    return job;
}

QString SetupJobScript() {
    return QStringLiteral("#!/bin/sh\n"
                          "# Installs a downloaded setup of the program once the program has ended.\n"
                          "# 1: the program's process id, 2: the setup, 3: the program folder,\n"
                          "# 4: the program file in it, 5: this job.\n"
                          "echo Warte kurz bis Programm beendet ist...\n"
                          "while kill -0 \"$1\" 2>/dev/null; do sleep 1; done\n"
                          "echo Starte Setup\n"
                          "\"$2\" /SILENT \"/DIR=$3\"\n"
                          "echo Warte kurz bis Setup beendet ist...\n"
                          "sleep 4\n"
                          "echo Starte Programm wieder...\n"
                          "cd \"$3\" && \"./$4\" </dev/null >/dev/null 2>&1 &\n"
                          "echo Aufraeumen\n"
                          "rm -f -- \"$2\"\n"
                          "rm -f -- \"$5\"\n");
}

bool UpdateJobStart(const UpdateJob& job) {
    SafeFile file(job.jobPath);
    if (!file.open() || file.write(SetupJobScript().toUtf8()) < 0 || !file.commit()) return false;
    const bool started = shell::startDetached(QStringLiteral("/bin/sh"),
                                              {job.jobPath, QString::number(job.processId), job.setupPath,
                                               job.programFolder, job.programFile, job.jobPath},
                                              job.programFolder);
    if (!started) QFile::remove(job.jobPath);
    return started;
}

void setUpdateJobStarter(std::function<bool(const UpdateJob&)> starter) {
    starterSlot() = std::move(starter);
}

bool UpdateJobStartConfigured(const UpdateJob& job) {
    if (starterSlot()) return starterSlot()(job);
    return UpdateJobStart(job);
}
