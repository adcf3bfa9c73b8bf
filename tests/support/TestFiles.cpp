/*
 * Reads and writes whole files for a test, words the first difference between two byte arrays, and
 * polls for the work of other processes. waitForFile is waitUntil with a file check, and
 * firstDifference passes its lines through quoted and escaped so that invisible bytes show in the
 * failure message.
 */
#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QThread>

#include <gtest/gtest.h>

QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString() << ": " << f.errorString().toStdString();
        return false;
    }
    // QFile buffers, so an error such as a full disk may show only at the flush; a short write
    // skips it.
    const bool written = f.write(bytes) == bytes.size() && f.flush();
    if (!written)
        ADD_FAILURE() << "short write to " << path.toStdString() << ": " << f.errorString().toStdString();
    return written;
}

namespace {

// The backslash is escaped too, as \x5c, so that the two characters \r in a file can't pass for a
// carriage return. Bytes go through unsigned char because a negative char would index outside the
// hex table.
std::string escaped(const QByteArray& line) {
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '\r')
            out += "\\r";
        else if (b == '\t')
            out += "\\t";
        else if (b < 0x20 || b >= 0x7f || b == '\\')
            out += std::string("\\x") + hex[b >> 4] + hex[b & 15];
        else
            out += c;
    }
    return out;
}

// Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict) on "'" + string.
std::string quoted(const QByteArray& line) {
    std::string out(1, '\'');
    out += escaped(line);
    out += '\'';
    return out;
}

} // namespace

std::string firstDifference(const QByteArray& got, const QByteArray& want) {
    const QList<QByteArray> g = got.split('\n'), w = want.split('\n');
    for (qsizetype i = 0; i < std::max(g.size(), w.size()); ++i) {
        if (i < g.size() && i < w.size() && g[i] == w[i]) continue;
        const std::string a = i < g.size() ? quoted(g[i]) : "<none>";
        const std::string b = i < w.size() ? quoted(w[i]) : "<none>";
        return "line " + std::to_string(i + 1) + ": got " + a + " want " + b;
    }
    return {};
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        // The condition may have come true since the last look, so it is asked once more after the
        // time is up.
        if (deadline.hasExpired()) return condition();
        QThread::msleep(10);
    }
    return true;
}

bool processEnded(QProcess& process) {
    // waitForFinished gives false for a process already known to have ended, hence the state comes
    // first.
    return process.state() == QProcess::NotRunning || process.waitForFinished(0);
}

bool waitForFile(const QString& path, int timeoutMs) {
    return waitUntil([&] { return QFile::exists(path); }, timeoutMs);
}
