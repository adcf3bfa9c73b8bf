#include "env/FileWriteFailure.h"

#include "env/DebugLog.h"
#include "env/RunState.h"

#include "common/MessageText.h"
#include "platform/Dialogs.h"

#include <QList>
#include <QSet>
#include <QTimer>

namespace {

QSet<QString>& told() {
    static QSet<QString> paths;
    return paths;
}

struct Pending {
    QString text, title;
};
// The boxes still to come, in the order of their failures: one after the
// other, never one inside the loop of another.
QList<Pending>& pending() {
    static QList<Pending> boxes;
    return boxes;
}
bool g_showing = false;

void showPending() {
    if (g_showing) return;
    g_showing = true;
    while (!pending().isEmpty()) {
        const Pending box = pending().takeFirst();
        MsgBox(MsgTextFormat(box.text), vbExclamation, box.title);
    }
    g_showing = false;
}

} // namespace

void FileWriteFailed(const QString& path, const QString& text, const QString& title, FailureBox box) {
    RunFailureNote();
    // Telling must store no setting of its own: a log not used yet in this
    // run would first store its mode.
    const bool logged = DebugLogMode() != 0;
    if (logged) DebugLog(QStringLiteral("Schreiben fehlgeschlagen: ") + path);
    const bool first = !told().contains(path);
    told().insert(path);
    if (RunAttendanceNow() != RunAttendance::Attended) {
        if (first) UnattendedMessage(text, logged);
        return;
    }
    if (box == FailureBox::AtOnce) {
        MsgBox(MsgTextFormat(text), vbExclamation, title);
        return;
    }
    if (!first) return;
    if (pending().isEmpty()) QTimer::singleShot(0, [] { showPending(); });
    pending().append({text, title});
}

bool FileWriteFailureTold(const QString& path) {
    return told().contains(path);
}

void FileWriteFailuresReset() {
    told().clear();
    RunFailureReset();
    pending().clear();
}
