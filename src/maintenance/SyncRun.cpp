#include "maintenance/SyncRun.h"

#include "common/MessageText.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SafeFile.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kFailure = QStringLiteral("Es ist ein Fehler bei der Synchronisation aufgetreten.");

// A copy that is whole or not there: an earlier copy of that name is replaced
// only by a finished one.
void backupCopy(const QString& from, const QString& to) {
    if (!QFileInfo::exists(from)) throw VbError(VbError::kFileNotFound, from);
    if (!FileCopyWhole(from, to)) throw VbError(VbError::kDeviceIoError, to);
}

// Yes makes the copies, No goes on without, Cancel ends before anything is
// written. False for Cancel.
bool backupOffer(const SyncPair& pair, StepRunner& run) {
    const QDateTime at = now();
    const QString& a = pair.files[0].path;
    const QString& b = pair.files[1].path;
    const QString copyA = SyncBackupPath(a, 0, at);
    const QString copyB = SyncBackupPath(b, 1, at);
    const QString text =
        QStringLiteral("Die Funktion zum Synchronisieren von Adressen ist ganz neu und es ist nicht sicher "
                       "auszuschließen, dass noch Fehler enthalten sind.~~") +
        QStringLiteral(
            "Empfehlenswert ist es, die Original-Dateien vor der Synchronisation zu sichern.~~Soll dies "
            "jetzt automatisch geschehen?~~") +
        QStringLiteral("Datei ´") + a + QStringLiteral("´~wird unter ´") + copyA +
        QStringLiteral("´ gesichert~~") + QStringLiteral("und Datei ´") + b +
        QStringLiteral("´~wird unter ´") + copyB + QStringLiteral("´ gesichert");
    const int answer = MsgBox(MsgTextFormat(text), vbYesNoCancel | vbQuestion,
                              QStringLiteral("Datensicherung vor dem Synchronisieren durchführen?"));
    if (answer == vbCancel) return false;
    if (answer == vbYes) {
        run.step(31, [&] { backupCopy(a, copyA); });
        run.step(32, [&] { backupCopy(b, copyB); });
    }
    return true;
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
    StepRunner run(kFailure);
    if (!backupOffer(pair, run)) {
        outcome.log = plan.log;
        return outcome;
    }
    // B takes A's addresses first, as the copies go from A to B first.
    bool allWritten = !run.left();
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
