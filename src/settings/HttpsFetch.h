#pragma once
// Fetches one https address through libcurl, certificates checked against
// the system's store and the extra file UpdateCaFile of [Allgemein]. The
// transfer runs in a worker thread while the caller waits in a local event
// loop, so the window repaints. Any failure (another scheme, no answer
// within the time-out, a refused certificate, an error status, more than
// `maxBytes`) gives an empty result.
#include <QByteArray>
#include <QString>

// Connects within 30 s; a transfer that stalls (no byte) for 30 s ends too.
QByteArray HttpsFetch(const QString& url, qint64 maxBytes = 64 * 1024 * 1024);
// The fetched text: UTF-8 when it is valid UTF-8, else Windows-1252.
QString HttpsFetchText(const QString& url);
// [Allgemein] UpdateCaFile: one extra certificate file to trust ("" none).
QString UpdateCaFile();
