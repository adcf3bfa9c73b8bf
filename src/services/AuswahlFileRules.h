#pragma once
// What the pick dialog's file commands decide without a window: the
// information text of files, the path a rename answer gives, and whether the
// answer may be used at all.
#include <QDateTime>
#include <QString>
#include <QStringList>

// Three lines and a blank one per file: name; "Ordner: " folder; "vom " date,
// " (vor " age ") mit " size. A file that cannot be read loses the third line.
// In the "~" markup of messages.
QString FileInfoText(const QStringList& paths, const QDateTime& now);

// Why a rename answer cannot be used, "" when it can: it must be one file
// name, without "/" or "\", and not "." or "..".
QString RenameAnswerRefusal(const QString& answer);
// The new path: the old folder, the answer, the old extension.
QString RenamedPath(const QString& oldPath, const QString& answer);
