/*
 * Makes a second start hand over to the copy already running. InstanceWatch first knocks on the
 * local socket of the data folder; if nobody answers, it starts a QLocalServer there, and
 * otherwise it ends this run. In the listening copy a knock arrives through the event loop in
 * onKnock, which leads to g_activator or, without one, g_windowActivator. A file lock spans
 * knocking and listening, so that two simultaneous starts take turns while it is held.
 */
#include "env/multiuser/SingleInstance.h"

#include "env/Folders.h"
#include "env/ProgramEnd.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace {

const QByteArray kActivate = QByteArrayLiteral("activate\n");

// Turns null by itself when the server is deleted, be it by instanceServerStop or with the
// application object that owns it.
QPointer<QLocalServer> g_server;
std::function<void()> g_activator;
std::function<void()> g_windowActivator;

void activateMainWindow() {
    if (g_activator) {
        g_activator();
        return;
    }
    if (g_windowActivator) g_windowActivator();
}

void onKnock(QLocalServer* server) {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        // Without this the socket would live on as a child of the server until the server is
        // deleted.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            // A probe that connects and sends nothing does not get here, so it activates no
            // window.
            if (socket->readAll().contains(kActivate.trimmed())) activateMainWindow();
            socket->disconnectFromServer();
        });
    }
}

QString canonicalFolder(const QString& folder) {
    // Resolves links and relative parts so that different spellings of one folder give one socket;
    // a folder that does not exist has no canonical path and keeps its cleaned absolute one.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : canonical;
}

} // namespace

void setInstanceActivator(std::function<void()> activator) {
    g_activator = std::move(activator);
}

QString instanceSocketPath(const QString& dataFolder) {
    // Sixteen hex digits keep the name equally short for any folder, as local socket paths have a
    // tight length limit on Unix.
    const QByteArray hash =
        QCryptographicHash::hash(canonicalFolder(dataFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    return paths::tempRoot() + QStringLiteral("/instanz-") + QString::fromLatin1(hash);
}

bool instanceActivateRunning(const QString& dataFolder, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(instanceSocketPath(dataFolder));
    // Each wait has its own timeout, so a timeoutMs of 1000 can add up to three seconds. Once
    // connected the answer is true, even if the message gets no reaction.
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kActivate);
    socket.waitForBytesWritten(timeoutMs);
    socket.waitForDisconnected(timeoutMs);
    return true;
}

bool instanceServerRunning() {
    return g_server && g_server->isListening();
}

bool instanceServerStart() {
    if (instanceServerRunning()) return true;
    const QString path = instanceSocketPath(DataFolder());
    auto* server = new QLocalServer(QCoreApplication::instance());
    // Takes effect only when set before listen().
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(path)) {
        // A socket file without a listener is what a copy that crashed leaves.
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(500)) {
            delete server;
            return false;
        }
        QLocalServer::removeServer(path);
        if (!server->listen(path)) {
            delete server;
            return false;
        }
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server] { onKnock(server); });
    g_server = server;
    return true;
}

void instanceServerStop() {
    if (g_server) {
        g_server->close();
        delete g_server;
    }
}

void InstanceWatch() {
    bool anotherRuns = false;
    try {
        const QString setting = IniReadInit(netWatchIniPath(), QStringLiteral("Allgemein"),
                                            QStringLiteral("NoInstanceWatch"), QStringLiteral("0"));
        if (Val(setting) == 1 || instanceServerRunning()) return;
        const QString dataFolder = DataFolder();
        // Two starts at the same moment: one listens, the other finds it.
        FileLock lock(instanceSocketPath(dataFolder));
        const bool locked = lock.lock(5000);
        anotherRuns = instanceActivateRunning(dataFolder, 1000);
        if (!anotherRuns && !instanceServerStart() && locked)
            anotherRuns = instanceActivateRunning(dataFolder, 1000);
    } catch (const VbError&) {
        // Without a temp folder for the socket the check is skipped.
        return;
    }
    // Called outside the block, when the file lock object is already gone.
    if (anotherRuns) ProgramEnd();
}

namespace {

// The program's end lets go of the socket, and a failed restart takes it again.
[[maybe_unused]] const bool kProgramEndHolds = [] {
    ProgramEndInstanceServerSet(&instanceServerStop, &instanceServerStart);
    return true;
}();

} // namespace

void setInstanceWindowActivator(std::function<void()> activator) {
    g_windowActivator = std::move(activator);
}
