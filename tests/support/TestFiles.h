#pragma once
// Files of a test as bytes, where two of them differ, and waiting for what
// another process writes.
#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>
#include <string>

// The file's bytes; empty when it cannot be read.
QByteArray readBytes(const QString& path);
// Writes the bytes over the file. A file that cannot be written fails the
// test; the result says whether it was written in full.
bool writeBytes(const QString& path, const QByteArray& bytes);

// The first line (split at LF) where two files differ, with both lines and
// their control and non-ASCII bytes escaped; "" when they are equal.
std::string firstDifference(const QByteArray& got, const QByteArray& want);

// Checks the condition every few milliseconds until it holds or the time is
// up, and gives its last result. Nothing of this process runs meanwhile: it
// waits for other processes and the file system.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 30000);
// Waits until the file exists.
bool waitForFile(const QString& path, int timeoutMs = 30000);
// Whether the process has ended. QProcess learns of an end from its event
// loop, which does not run while a test waits: this asks the system, so a
// program that ended at its start is seen at once, with what it printed.
bool processEnded(QProcess& process);
