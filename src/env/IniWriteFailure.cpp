#include "env/IniWriteFailure.h"

#include "env/DebugLog.h"
#include "env/FileWriteFailure.h"
#include "env/RunState.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool g_told = false;
int g_checked = 0;
bool g_inside = false;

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
    if (g_told) {
        RunFailureNote();
        return;
    }
    g_told = true;
    const QString where =
        key.isEmpty() ? QString() : QStringLiteral(" (Abschnitt »%1«, Eintrag »%2«)").arg(section, key);
    const QString text =
        QStringLiteral("Eine Einstellung konnte nicht gespeichert werden: Die Datei »%1« ließ sich nicht "
                       "schreiben%2.~~Die Einstellung gilt nur bis zum Ende dieses Programmlaufs. Weitere "
                       "Einstellungen, die nicht gespeichert werden können, werden in diesem Programmlauf "
                       "nicht mehr gemeldet.")
            .arg(path, where);
    FileWriteFailed(path, text, QStringLiteral("Einstellung nicht gespeichert"), FailureBox::Later);
}

bool IniWriteFailureTold() {
    return g_told;
}

void IniWriteFailureReset() {
    g_told = false;
    FileWriteFailuresReset();
}

IniWriteChecked::IniWriteChecked() {
    ++g_checked;
}

IniWriteChecked::~IniWriteChecked() {
    --g_checked;
}
