#pragma once
// Facts about a file or about the system as one line of text, for the
// diagnosis report and the debug log.
#include <QByteArray>
#include <QString>

// "<label> '<path>' | exist=true | 1.234 Bytes | dd.mm.yyyy hh:nn:ss | Alter: ..."
// or "... | exist=false !". An empty label is the file name, filled or cut to
// 12 characters; with toDebugLog the trimmed label and the facts go to the
// debug log as well.
QString FileInfoText(const QString& label, const QString& path, bool toDebugLog);
// The version of a file: a shared library's from its versioned name
// (libQt6Core.so.6.4.2 -> 6.4.2), a Windows program's from its version
// resource; "?" when the file carries none.
QString FileVersionGet(const QString& path);
// The version text behind "FileVersion" in the text of a version resource
// (one character per byte, NULs removed): "2.00.0298 (Beta)" gives "2.00.0298".
// "" when there is no such key.
QString FileVersionFromResource(const QByteArray& resource);
// The running system: distribution, kernel and its version, processor.
QString WindowsVersionText();
