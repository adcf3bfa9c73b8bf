// The list helpers that fill lists from files and folders or save them.
#include "common/FileLists.h"
#include "common/FilePaths.h"
#include "common/ListHelpers.h"
#include "common/TextFiles.h"
#include "common/WaitCursor.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

constexpr int kMostItems = 32000;

bool nameMatches(const QString& name, const QString& lowerPattern) {
    return lowerPattern == QLatin1String("*.*") || Like(LCase(name), lowerPattern);
}

// Links to folders are not followed, so that a loop of links cannot run for ever.
void collect(const QString& folder, const QString& lowerPattern, QStringList& found) {
    QCoreApplication::processEvents();
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            if (!entry.isSymLink()) collect(entry.filePath(), lowerPattern, found);
        } else if (nameMatches(entry.fileName(), lowerPattern)) {
            found << entry.filePath();
        }
    }
}

} // namespace

void ListFilesAddRecursive(const QString& folder, const QString& pattern, ListControl& list) {
    WaitCursor hourglass;
    QCoreApplication::processEvents();
    QString top = LocalPath(folder);
    while (top.size() > 1 && top.endsWith(u'/'))
        top.chop(1);
    QStringList found;
    if (QFileInfo(top).isDir()) collect(top, LCase(Trim(pattern)), found);
    for (const QString& path : found)
        list.AddItem(path);
    QCoreApplication::processEvents();
}

void ListFilesAdd(const QString& pathPattern, ListControl& list, bool withFolder, const QString& leadText) {
    if (pathPattern.isEmpty()) return;
    const QString folderPart = PathPart(pathPattern, 0);
    const QString mask = PathPart(pathPattern, 3);
    QStringList names;
    try {
        names = FolderFileNames(folderPart.isEmpty() ? QStringLiteral(".") : folderPart, mask, true);
    } catch (const VbError&) {
        return;
    }
    for (const QString& name : names) {
        list.AddItem(leadText + (withFolder ? folderPart : QString()) + name);
        while (list.ListCount() > kMostItems)
            list.RemoveItem(0);
    }
}

void ListLoad(ListControl& list, const QString& file) {
    WaitCursor hourglass;
    const QString path = LocalPath(file);
    if (!FileExists(path)) return;
    const QStringList lines = textfile::splitLines(TextFileRead(path));
    for (const QString& line : lines)
        list.AddItem(line);
}

void ListSave(const ListControl& list, const QString& file) {
    WaitCursor hourglass;
    QStringList lines;
    for (int i = 0; i < list.ListCount(); ++i)
        lines << list.List(i);
    try {
        textfile::writeLines(LocalPath(file), lines);
    } catch (const VbError&) {
        // Quiet by design: the old file stays as it was.
    }
}
