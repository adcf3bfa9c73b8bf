#include "XDisplay.h"

#include "TestEnv.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcessEnvironment>

bool XDisplay::start() {
    for (int n = 91; n < 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            continue;
        m_name = QStringLiteral(":%1").arg(n);
        m_server.start(QStringLiteral("Xvfb"), {m_name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(5000)) return false;
        if (waitForFile(QStringLiteral("/tmp/.X11-unix/X%1").arg(n), 10000)) return true;
        m_server.kill();
        m_server.waitForFinished();
    }
    return false;
}

XDisplay::~XDisplay() {
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) m_server.kill();
}

QString XDisplay::xdotool(const QStringList& arguments) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_name);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString XDisplay::waitForWindow(const QString& title, const std::function<bool()>& gone,
                                int timeoutMs) const {
    QString window;
    waitUntil(
        [&] {
            window = xdotool({"search", "--onlyvisible", "--name", title}).section(u'\n', 0, 0);
            return !window.isEmpty() || gone();
        },
        timeoutMs);
    return window;
}

QStringList XDisplay::environment(const QString& configHome, const QString& dataHome) const {
    QStringList env = testenv::childEnvironment(configHome, dataHome);
    env.removeIf(
        [](const QString& v) { return v.startsWith("QT_QPA_PLATFORM=") || v.startsWith("DISPLAY="); });
    env << "QT_QPA_PLATFORM=xcb"
        << "DISPLAY=" + m_name;
    return env;
}
