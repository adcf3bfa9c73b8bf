#include "mail/MailPasswords.h"

#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <qt6keychain/keychain.h>

#include <optional>

namespace {

const QString kService = QStringLiteral("Korvins-Verzalen Mailkonten");

// Without a session bus there is no secret service to ask; libsecret would
// otherwise try to start a bus of its own.
bool secretServiceReachable() {
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// Runs a keychain job to its end in a local event loop (the window stays
// alive; a secret service that does not answer ends it after 20 seconds).
bool runJob(QKeychain::Job& job) {
    QEventLoop loop;
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    job.setAutoDelete(false);
    job.start();
    if (!done) loop.exec();
    return done;
}

std::optional<QString> keychainRead(const QString& section) {
    if (!secretServiceReachable()) return std::nullopt;
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(section);
    if (!runJob(job) || job.error() != QKeychain::NoError) return std::nullopt;
    return job.textData();
}

bool keychainWrite(const QString& section, const QString& password, QString* error) {
    if (!secretServiceReachable()) {
        if (error) *error = QStringLiteral("Kein Schlüsselbund-Dienst erreichbar.");
        return false;
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(section);
    job.setTextData(password);
    if (!runJob(job)) {
        if (error) *error = QStringLiteral("Der Schlüsselbund antwortet nicht.");
        return false;
    }
    if (job.error() != QKeychain::NoError) {
        if (error) *error = job.errorString();
        return false;
    }
    return true;
}

QJsonObject fileRead() {
    QFile file(MailPasswordFilePath());
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool fileWrite(const QJsonObject& all, QString* error) {
    const QString path = MailPasswordFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    SafeFile file(path);
    // Owner only from the first byte on: the new file is made so, and keeps it.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray bytes = QJsonDocument(all).toJson();
    const bool ok = file.open() && file.write(bytes) == bytes.size() && file.commit();
    if (!ok && error) *error = QStringLiteral("Die Datei »%1« kann nicht geschrieben werden.").arg(path);
    return ok;
}

} // namespace

QString MailPasswordFilePath() {
    return paths::join(ConfigFolder(), QStringLiteral("Mailkonten-Kennwoerter.json"));
}

QString MailPasswordGet(const QString& section) {
    if (const auto stored = keychainRead(section)) return *stored;
    return fileRead().value(section).toString();
}

bool MailPasswordSave(const QString& section, const QString& password, QString* error) {
    QJsonObject all = fileRead();
    if (keychainWrite(section, password, error)) {
        // Only one place holds it: a copy left in the file would outlive a change.
        if (all.contains(section)) {
            all.remove(section);
            fileWrite(all, nullptr);
        }
    } else {
        all.insert(section, password);
        if (!fileWrite(all, error)) return false;
    }
    IniWrite({}, section, QStringLiteral("Password"), {});
    if (error) error->clear();
    return true;
}
