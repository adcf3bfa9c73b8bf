#include "common/TextFiles.h"

#include "common/FilePaths.h"
#include "common/WaitCursor.h"
#include "platform/TextFile.h"

QString TextFileRead(const QString& path) {
    WaitCursor wait;
    if (!FileExists(path)) return {};
    return textfile::readAll(LocalPath(path));
}

QString TextFileWrite(const QString& path, const QString& text) {
    WaitCursor wait;
    textfile::writeAll(LocalPath(path), text);
    return text;
}
