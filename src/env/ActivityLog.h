#pragma once
// The activity log: one line per event worth keeping, "dd.mm.yyyy hh:nn:ss",
// two blanks, the text (at most 999 characters, no CR LF). Feature logs pass
// their own file and get the same format. Nothing is written in a read-only
// run, and a failure never reaches the caller.
#include <QString>
#include <QVariant>

// An empty or blank path means the program's own log in the data folder.
void UseLogWrite(const QVariant& entry, const QString& logFile = {});
// <data folder>/<executable name, capitalised>.use ("Verzalen.use").
QString UseLogDefaultPath();
