// The helpers of FilePaths.h that need the folders of the run.
#include "env/FileFind.h"
#include "common/FilePaths.h"

#include "env/Folders.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

QString FileFind(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    FoldersEnsure();
    for (const QString& folder : {DataFolder(), ProgramFolder(), ConfigFolder()}) {
        if (folder.isEmpty()) continue;
        const QString candidate = paths::findCaseInsensitive(folder, fileName);
        if (FileExists(candidate)) return candidate;
    }
    return {};
}

QString TempFileName(const QString& extension, const QString& prefix) {
    QString ext = extension.isEmpty() ? QStringLiteral("tmp") : extension;
    if (!ext.startsWith(u'.')) ext.prepend(u'.');
    FoldersEnsure();
    const QString head =
        paths::join(TempFolder(), Trim(prefix) + Format(today(), QStringLiteral("yyyymmdd")) + u'_');
    // Two calls in one millisecond would share a name: count on from the last one.
    static qint64 lastTick = -1;
    qint64 tick = std::max(TickCount(), lastTick + 1);
    QString name;
    while (QFileInfo::exists(name = head + QStringLiteral("%1").arg(tick, 8, 10, QLatin1Char('0')) + ext))
        ++tick;
    lastTick = tick;
    return name;
}
