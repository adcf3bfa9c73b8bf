/*
 * Decides whether this run may write and leaves the answer in ReadOnlyMode, 0 for writing and -1
 * for read-only. Four checks run one after another: the command line, the write protection of the
 * address file and its folder, a marker file beside the program, and a trial write to the INI
 * file. Each can only switch read-only on, and none stops the later ones, so the log lists every
 * reason found.
 */
#include "env/CommandLine.h"
#include "env/multiuser/NetWatch.h"

#include "common/MessageText.h"
#include "env/DebugLog.h"
#include "env/FileWriteFailure.h"
#include "env/Folders.h"
#include "env/IniWriteFailure.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/ini/IniPaths.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "platform/WriteAccess.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace {

// With no address file open, the check falls back on Verzalen.dat in the data folder.
QString addressFileBeingOpened() {
    return OpenAddressFilePath().isEmpty() ? DataFolder() + QStringLiteral("/Verzalen.dat")
                                           : OpenAddressFilePath();
}

} // namespace

void ReadOnlyCheck() {
    DebugLog(QStringLiteral("Prüfe Schreib-/Leserechte"));
    ReadOnlyMode = 0;

    if (LCase(commandLine().text).contains(QLatin1String("readonly"))) {
        ReadOnlyMode = -1;
        DebugLog(QStringLiteral("Nur Leserechte, weil über Parameter gesperrt"));
    }

    const QString file = addressFileBeingOpened();
    // A writable file in a protected folder still counts as read-only.
    if (FileWriteProtected(file) || FileWriteProtected(QFileInfo(file).absolutePath())) {
        ReadOnlyMode = -1;
        DebugLog(QStringLiteral("Nur Leserechte, weil ReadOnly-Attribut gesetzt"));
    }

    const QString marker = paths::findCaseInsensitive(ProgramFolder(), QStringLiteral("ReadOnly.txt"));
    if (QFileInfo(marker).isFile()) {
        ReadOnlyMode = -1;
        DebugLog(QStringLiteral("Nur Leserechte, weil durch Hinweisdatei gesperrt"));
        QString text;
        try {
            for (const QString& line : textfile::readLines(marker))
                text += line + u'~';
        } catch (const VbError&) {
            // Unreadable: read-only all the same, without its note.
        }
        if (!text.isEmpty())
            MsgBox(MsgTextFormat(text), vbInformation, QStringLiteral("Korvins-Verzalen, nur Leserechte"));
    }

    // A new random number keeps a value left by an earlier run from passing for this one's. At
    // 10:00, Timer() is 36000, and a random 0.25 gives 36000 * 0.25 * 1000 = 9000000.
    const QString probe =
        QString::number(qint64(Timer() * QRandomGenerator::global()->generateDouble() * 1000));
    bool written = false;
    try {
        // A failing write is this test's answer, not a setting lost.
        const IniWriteChecked checked;
        IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), probe);
        written = IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest"), probe) == probe;
    } catch (const VbError&) {
        // A write that fails outright fails the test.
    }
    if (!written) {
        // The window's caption says it; a run that ends by itself would
        // otherwise do its work read-only without a word.
        if (ReadOnlyMode == 0 && RunAttendanceNow() != RunAttendance::Attended) {
            const QString path = IniResolve(QString()).path;
            FileWriteFailed(path,
                            QStringLiteral("Die Datei »%1« ließ sich nicht schreiben: Das Programm arbeitet "
                                           "in diesem Lauf nur mit Leserechten und speichert nichts.")
                                .arg(path),
                            QStringLiteral("Nur Leserechte"), FailureBox::Later);
        }
        // Set only after the report above, whose condition needs the result of the earlier checks
        // alone: a run already read-only for another reason gets no failure report here.
        ReadOnlyMode = -1;
        DebugLog(QStringLiteral("Nur Leserechte, weil kein Zugriff auf Korvin.ini"));
    }

    DebugLog(QStringLiteral("Nur Leserechte: ") +
             (ReadOnlyMode ? QStringLiteral("Wahr") : QStringLiteral("Falsch")));
}
