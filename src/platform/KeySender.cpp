#include "platform/KeySender.h"

#include "platform/KeyNotation.h"

#include <QFile>
#include <QGuiApplication>
#include <QThread>

extern "C" {
#include <xdo.h>
}

namespace {

class NoKeys : public KeySender {
public:
    bool send(qint64, const QString&) override { return false; }
    QString unavailableReason() const override {
        return QStringLiteral(
            "Auf diesem Desktop können keine Tastenanschläge an andere Programme gesendet werden.");
    }
};

// The parent of a process, 0 when it cannot be read.
qint64 parentOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return 0;
    const QList<QByteArray> rest = line.mid(close + 2).split(' ');
    return rest.size() > 1 ? rest.at(1).toLongLong() : 0;
}

// Whether the window's process is the started one or one it started.
bool startedBy(qint64 windowPid, qint64 processId) {
    for (int depth = 0; windowPid > 1 && depth < 32; ++depth) {
        if (windowPid == processId) return true;
        windowPid = parentOf(windowPid);
    }
    return false;
}

// Keys through libxdo on X11, only into the focused window and only when that
// window belongs to the started program.
class X11Keys : public KeySender {
public:
    X11Keys() : m_xdo(xdo_new(nullptr)) {}
    ~X11Keys() override {
        if (m_xdo) xdo_free(m_xdo);
    }
    QString unavailableReason() const override { return m_xdo ? QString() : NoKeys().unavailableReason(); }
    bool send(qint64 processId, const QString& keys) override {
        if (!m_xdo || processId <= 0) return false;
        bool ok = false;
        const QList<KeyStep> steps = KeyNotationParse(keys, &ok);
        if (!ok) return false;
        Window window = 0;
        if (xdo_get_focused_window_sane(m_xdo, &window) != 0 || window == 0) return false;
        if (!startedBy(xdo_get_pid_window(m_xdo, window), processId)) return false;
        constexpr useconds_t kDelay = 12000;
        for (const KeyStep& step : steps) {
            const QByteArray text = step.text.toUtf8();
            const int failed =
                step.literal ? xdo_enter_text_window(m_xdo, CURRENTWINDOW, text.constData(), kDelay)
                             : xdo_send_keysequence_window(m_xdo, CURRENTWINDOW, text.constData(), kDelay);
            if (failed != 0) return false;
        }
        // Sent "with waiting": give the receiver time to take the keys in.
        QThread::msleep(50);
        return true;
    }

private:
    xdo_t* m_xdo;
};

KeySender* s_installed = nullptr;

} // namespace

KeySender& keySender() {
    if (s_installed) return *s_installed;
    static NoKeys none;
    // Only an X11 session lets one program type into another's window.
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) return none;
    static X11Keys x11;
    return x11;
}

void setKeySender(KeySender* sender) {
    s_installed = sender;
}
