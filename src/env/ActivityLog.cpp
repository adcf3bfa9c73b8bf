#include "env/ActivityLog.h"
#include "env/NameCapitalize.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "platform/Clock.h"
#include "platform/FileLock.h"
#include "platform/Paths.h"
#include "platform/StepRunner.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
constexpr int kLongestEntry = 999;
// The log viewer holds this lock while it rewrites a log; a short wait keeps
// the line from falling between its reading and its replacing. A lock that
// cannot be had does not keep the line out of the log.
constexpr int kLockWaitMs = 2000;
} // namespace

QString UseLogDefaultPath() {
    FoldersEnsure();
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return paths::join(DataFolder(), NameCapitalize(exe.isEmpty() ? QStringLiteral("verzalen") : exe) +
                                         QStringLiteral(".use"));
}

void UseLogWrite(const QVariant& entry, const QString& logFile) {
    if (ReadOnlyMode) return;
    // The log never stops the job it records.
    StepRunner steps(QStringLiteral("UseLogWrite"), StepRunner::Mode::Quiet);
    steps.step(1, [&] {
        const QString target = Trim(logFile).isEmpty() ? UseLogDefaultPath() : LocalPath(logFile);
        // Numbers become text as the runtime writes them (1,5), not as Qt does.
        const int type = entry.typeId();
        const bool number = type == QMetaType::Double || type == QMetaType::Float;
        QString text = Trim(number ? CStr(entry.toDouble()) : entry.toString());
        text = ReplaceAllExact(text, QStringLiteral("\r\n"), QStringLiteral(" "));
        text.truncate(kLongestEntry);
        const QString line = text.isEmpty() ? QString()
                                            : Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
                                                  QStringLiteral("  ") + text;
        FileLock lock(target);
        lock.lock(kLockWaitMs);
        textfile::appendLine(target, line);
    });
}
