#include "maintenance/SyncRun.h"

#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <QFileInfo>

#include <array>
#include <vector>

namespace {

const QString kFailure = QStringLiteral("Es ist ein Fehler bei der Synchronisation aufgetreten.");
const QString kBackupTitle = QStringLiteral("Datensicherung vor dem Synchronisieren durchführen?");
const QChar kLetters[2] = {u'A', u'B'};

// A backup that cannot be made, with the system's reason.
struct BackupMissing {
    int file = 0;
    QString path;
    QString reason;
};

// Said in one message, naming each folder; Yes goes on without those
// backups, No ends before anything (more) is written.
bool goOnWithout(const std::vector<BackupMissing>& missing) {
    QString text = missing.size() == 1
                       ? QStringLiteral("Die Sicherungskopie kann nicht angelegt werden:~~")
                       : QStringLiteral("Die Sicherungskopien können nicht angelegt werden:~~");
    for (const BackupMissing& m : missing)
        text += QStringLiteral("Datei ") + kLetters[m.file] + QStringLiteral(" im Ordner ´") +
                QFileInfo(m.path).absolutePath() + QStringLiteral("´~") + m.reason + QStringLiteral("~~");
    text += missing.size() == 1 ? QStringLiteral("Soll ohne diese Sicherungskopie synchronisiert werden?")
                                : QStringLiteral("Soll ohne diese Sicherungskopien synchronisiert werden?");
    text += QStringLiteral("~~Mit »Nein« wird die Synchronisation beendet.");
    return MsgBox(MsgTextFormat(text), vbYesNo | vbExclamation | vbDefaultButton2, kBackupTitle) == vbYes;
}

// The offer of the backups that can be made. Yes makes them, No goes on
// without, Cancel ends before anything is written. False to end the run.
bool backupOffer(const std::array<QString, 2>& paths, const std::array<QString, 2>& copies,
                 const std::vector<int>& offered) {
    if (offered.empty()) return true;
    QString text =
        QStringLiteral("Die Funktion zum Synchronisieren von Adressen ist ganz neu und es ist nicht sicher "
                       "auszuschließen, dass noch Fehler enthalten sind.~~") +
        QStringLiteral(
            "Empfehlenswert ist es, die Original-Dateien vor der Synchronisation zu sichern.~~Soll dies "
            "jetzt automatisch geschehen?~~");
    for (size_t k = 0; k < offered.size(); ++k) {
        const size_t x = size_t(offered[k]);
        if (k > 0) text += QStringLiteral("~~und ");
        text += QStringLiteral("Datei ´") + paths[x] + QStringLiteral("´~wird unter ´") + copies[x] +
                QStringLiteral("´ gesichert");
    }
    const int answer = MsgBox(MsgTextFormat(text), vbYesNoCancel | vbQuestion, kBackupTitle);
    if (answer == vbCancel) return false;
    if (answer != vbYes) return true;
    // A copy that fails all the same (the disk filled meanwhile) is said the
    // same way: the files to synchronise are not touched yet.
    std::vector<BackupMissing> failed;
    for (const int x : offered) {
        const QString& from = paths[size_t(x)];
        QString why;
        if (!QFileInfo::exists(from))
            why = QStringLiteral("Die Datei ´") + from + QStringLiteral("´ ist nicht mehr da.");
        else if (!FileCopyWhole(from, copies[size_t(x)], &why) && why.isEmpty())
            why = QStringLiteral("Die Kopie konnte nicht geschrieben werden.");
        if (!why.isEmpty()) failed.push_back({x, copies[size_t(x)], why});
    }
    return failed.empty() || goOnWithout(failed);
}

// Every backup is asked for before the first write: a folder that takes no
// new file is said at once, not found out by a failed copy.
bool backupsMade(const SyncPair& pair) {
    const QDateTime at = now();
    std::array<QString, 2> paths;
    std::array<QString, 2> copies;
    std::vector<BackupMissing> missing;
    std::vector<int> offered;
    for (int x = 0; x < 2; ++x) {
        paths[size_t(x)] = pair.files[size_t(x)].path;
        copies[size_t(x)] = SyncBackupPath(paths[size_t(x)], x, at);
        const QString reason = FileCopyWholeProbe(copies[size_t(x)]);
        if (reason.isEmpty())
            offered.push_back(x);
        else
            missing.push_back({x, copies[size_t(x)], reason});
    }
    if (!missing.empty() && !goOnWithout(missing)) return false;
    return backupOffer(paths, copies, offered);
}

} // namespace

SyncRunOutcome SyncRunReal(const SyncPair& pair, const SyncOptions& options) {
    SyncRunOutcome outcome;
    const SyncPlan plan = SyncPlanMake(pair, options);
    if (plan.empty) {
        outcome.log = plan.log;
        return outcome;
    }
    for (int x = 0; x < 2; ++x) {
        if (!plan.writes[size_t(x)].any()) continue;
        const QString refusal = SyncWriteRefusal(pair.files[size_t(x)].path);
        if (refusal.isEmpty()) continue;
        MsgBox(MsgTextFormat(refusal), vbExclamation | vbOKOnly, QStringLiteral("Synchronisation"));
        outcome.log = plan.log;
        return outcome;
    }
    if (!backupsMade(pair)) {
        outcome.log = plan.log;
        return outcome;
    }
    StepRunner run(kFailure);
    // B takes A's addresses first, as the copies go from A to B first.
    bool allWritten = true;
    for (int x : {1, 0}) {
        const SyncWrites& writes = plan.writes[size_t(x)];
        if (!writes.any() || run.left()) continue;
        if (!run.step(40 + x, [&] { SyncFileWrite(pair.files[size_t(x)], writes); })) allWritten = false;
    }
    outcome.log = plan.log;
    if (allWritten && !run.left()) {
        outcome.log << QStringLiteral("Daten sind synchronisiert...");
        outcome.done = true;
    }
    return outcome;
}
