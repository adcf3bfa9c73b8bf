#include "env/IniWriteFailure.h"

#include "env/DebugLog.h"
#include "env/RunState.h"

#include "common/MessageText.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

bool g_told = false;
int g_checked = 0;
bool g_inside = false;
// A box still to come belongs to the run it was asked in.
int g_generation = 0;

} // namespace

void IniWriteFailed(QString path, QString section, QString key) {
    // The message's own way (the log reads the INI, a box's loop runs timers
    // that write settings) must not tell it a second time.
    if (g_checked > 0 || g_inside || path.isEmpty()) return;
    if (!QFileInfo(path).dir().exists()) return;
    // A read-only run stores nothing on purpose; it says so in the caption.
    if (ReadOnlyMode != 0) return;
    g_inside = true;
    struct Leave {
        ~Leave() { g_inside = false; }
    } leave;
    // Telling must store no setting of its own: a log not used yet in this
    // run would first store its mode.
    const bool logged = DebugLogMode() != 0;
    if (logged)
        DebugLog(QStringLiteral("Ini-Schreiben fehlgeschlagen: ") + path + QStringLiteral(" [") + section +
                 QStringLiteral("] ") + key);
    if (g_told) return;
    g_told = true;
    const QString where =
        key.isEmpty() ? QString() : QStringLiteral(" (Abschnitt »%1«, Eintrag »%2«)").arg(section, key);
    const QString text =
        QStringLiteral("Eine Einstellung konnte nicht gespeichert werden: Die Datei »%1« ließ sich nicht "
                       "schreiben%2.~~Die Einstellung gilt nur bis zum Ende dieses Programmlaufs. Weitere "
                       "Einstellungen, die nicht gespeichert werden können, werden in diesem Programmlauf "
                       "nicht mehr gemeldet.")
            .arg(path, where);
    if (RunAttendanceNow() != RunAttendance::Attended) {
        UnattendedMessage(text, logged);
        return;
    }
    // Shown once the program is back in its event loop, not inside the
    // write: a write comes from anywhere (the start, a paint, a job half
    // done), and a box's own loop must not run the rest of that on. The
    // program end lets pending events run, so the box comes there too.
    QTimer::singleShot(0, [text, generation = g_generation] {
        if (generation != g_generation) return;
        MsgBox(MsgTextFormat(text), vbExclamation, QStringLiteral("Einstellung nicht gespeichert"));
    });
}

bool IniWriteFailureTold() {
    return g_told;
}

void IniWriteFailureReset() {
    g_told = false;
    ++g_generation;
}

IniWriteChecked::IniWriteChecked() {
    ++g_checked;
}

IniWriteChecked::~IniWriteChecked() {
    --g_checked;
}
