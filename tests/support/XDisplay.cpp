#include "XDisplay.h"

#include "TestEnv.h"
#include "TestFiles.h"

#include <algorithm>
#include <iostream>

#include <QElapsedTimer>
#include <QProcessEnvironment>

namespace {

// Under AddressSanitizer the program starts and paints several times slower,
// and on a machine of two cores the tests beside it share them: a window is
// waited for that much longer there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSlowdown = 3;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSlowdown = 3;
#else
constexpr int kSlowdown = 1;
#endif
#else
constexpr int kSlowdown = 1;
#endif

} // namespace

bool XDisplay::start() {
    // The server picks a free display itself and names it once it listens:
    // tests that start at the same moment never share one. Without -noreset
    // it starts over each time its last client leaves, and drops a client
    // that connects meanwhile: the program, starting while an xdotool call of
    // the wait for its window ends, would find no display.
    m_server.start(QStringLiteral("Xvfb"),
                   {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
    if (!m_server.waitForStarted(5000)) return false;
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n') && waited.elapsed() < 15000 && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(100);
        number += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    if (!ok) {
        m_server.kill();
        m_server.waitForFinished();
        return false;
    }
    m_name = QStringLiteral(":%1").arg(n);
    return true;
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

// A window that is mapped but not yet viewable refuses the focus, and keys
// sent then reach the window that had it before: ask again until it has it.
void XDisplay::focus(const QString& window) const {
    QElapsedTimer waited;
    waited.start();
    do {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        if (xdotool({QStringLiteral("getwindowfocus")}) == window) return;
        waitUntil([] { return false; }, 200);
    } while (waited.elapsed() < 10000);
}

void XDisplay::keys(const QString& window, const QStringList& sequence) const {
    focus(window);
    for (const QString& key : sequence)
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

QString XDisplay::keysForWindow(const QString& window, const QStringList& sequence, const QString& title,
                                const std::function<bool()>& gone, int timeoutMs) const {
    constexpr int kAgainMs = 3000;
    QString shown;
    // Each wait below is lengthened under AddressSanitizer, and so the whole.
    for (int waited = 0; shown.isEmpty() && waited < timeoutMs && !gone(); waited += kAgainMs) {
        keys(window, sequence);
        shown = waitForWindow(title, gone, std::min(kAgainMs, timeoutMs - waited));
    }
    return shown;
}

bool XDisplay::keysUntilClosed(const QString& window, const QStringList& sequence,
                               const std::function<bool()>& gone, int timeoutMs) const {
    constexpr int kAgainMs = 3000;
    const auto closed = [&] {
        return !xdotool({"search", "--onlyvisible", "--name", "."}).split(u'\n').contains(window);
    };
    timeoutMs *= kSlowdown;
    for (int waited = 0; waited < timeoutMs; waited += kAgainMs) {
        if (gone() || closed()) return true;
        keys(window, sequence);
        if (waitUntil([&] { return gone() || closed(); }, std::min(kAgainMs, timeoutMs - waited)))
            return true;
    }
    return false;
}

void XDisplay::type(const QString& window, const QString& text) const {
    focus(window);
    xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
             QStringLiteral("20"), text});
}

QString XDisplay::waitForWindow(const QString& title, const std::function<bool()>& gone,
                                int timeoutMs) const {
    QString window;
    waitUntil(
        [&] {
            window = xdotool({"search", "--onlyvisible", "--name", title}).section(u'\n', 0, 0);
            return !window.isEmpty() || gone();
        },
        timeoutMs * kSlowdown);
    // What did show instead, for the log of a run where the window never came.
    if (window.isEmpty() && !gone())
        std::cerr << "no window \"" << title.toStdString() << "\"; the display's windows: "
                  << xdotool({"search", "--name", ".", "getwindowname", "%@"}).simplified().toStdString()
                  << std::endl;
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
