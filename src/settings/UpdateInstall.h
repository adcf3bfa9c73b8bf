#pragma once
// The second half of the online update: the downloaded setup is tested
// (at least 100,000 bytes and a detached Ed25519 signature by the key in
// [Allgemein] UpdatePublisherKey), then a small shell job installs it once
// the program has ended and starts the program again. Setup and job live in
// the per-user temp folder, which nobody else may write.
#include <QByteArray>
#include <QString>

#include <functional>

// Set once the installation job has been started: the help menu's command
// then saves and ends the program.
extern bool UpdateEndRequested;

constexpr qint64 SetupMinimumSize = 100000;

// [Allgemein] UpdatePublisherKey: the publisher's public key, 32 bytes in
// Base64; "" when none is configured (no setup is then ever started).
QString UpdatePublisherKey();
// The 64-byte signature of `data` under the Base64 key; false for any
// malformed key or signature.
bool SetupSignatureValid(const QByteArray& data, const QByteArray& signature, const QString& publicKeyBase64);
// The size test and the signature test of a setup file.
bool SetupFileAccepted(const QString& path, const QByteArray& signature, const QString& publicKeyBase64);

// Where setup and job go: the temp folder.
QString SetupFilePath(); // <temp>/Setup_Verzalen
QString SetupJobPath();  // <temp>/Setup_Job.sh
// Whether this user may replace the program's files; a program that the
// system's packages installed is updated by them instead.
bool ProgramFolderUpdatable(const QString& folder);

struct UpdateJob {
    QString jobPath;
    QString setupPath;
    QString programFolder;
    QString programFile;  // the file name inside programFolder
    qint64 processId = 0; // the job waits until this process has ended
};
// The job for this program: its folder, file and process.
UpdateJob UpdateJobForThisProgram();
// The fixed text of the job; everything it works on comes as arguments.
QString SetupJobScript();
// Writes the job file and starts it with /bin/sh, detached; false when
// either failed (the job file is then removed).
bool UpdateJobStart(const UpdateJob& job);
// Tests replace the start (an empty function restores it).
void setUpdateJobStarter(std::function<bool(const UpdateJob&)> starter);
bool UpdateJobStartConfigured(const UpdateJob& job);
