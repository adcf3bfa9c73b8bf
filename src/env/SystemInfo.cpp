/*
 * Gathers facts about files and the system as text. FileVersionGet tries the file name first and
 * opens the file only if the name carries no version; from a Windows program it cuts out a piece
 * of the version resource, which FileVersionFromResource then parses.
 */
#include "env/SystemInfo.h"

#include "common/Durations.h"
#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/DebugLog.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

namespace {

// Version resources sit near the end of a program file; larger files are no
// programs the report needs to look into.
constexpr qint64 kLargestProgramFile = 64 * 1024 * 1024;

// Appending a full width of blanks first makes the cut work for short and long texts alike: "abc"
// at width 5 becomes "abc" and two blanks.
QString fixedWidth(const QString& text, int width) {
    return Left(text + Space(width), width);
}

} // namespace

QString FileInfoText(const QString& label, const QString& path, bool toDebugLog) {
    QString info = u'\'' + path + u'\'';
    if (FileExists(path)) {
        const QFileInfo file(path);
        const QDateTime modified = file.lastModified();
        info += QStringLiteral(" | exist=true") + QStringLiteral(" | ") +
                Format(double(file.size()), QStringLiteral("#,##0")) + QStringLiteral(" Bytes") +
                QStringLiteral(" | ") + Format(modified, QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
                QStringLiteral(" | Alter: ") + DurationText(double(modified.secsTo(now())), 1);
    } else {
        info += QStringLiteral(" | exist=false !");
    }
    const QString shown = label.isEmpty() ? fixedWidth(PathPart(path, 3), 12) : label;
    if (toDebugLog) DebugLog(Trim(shown) + u' ' + info);
    return shown + u' ' + info;
}

QString FileVersionFromResource(const QByteArray& resource) {
    QString text = cp1252::decode(resource);
    // Drops the zero bytes of the UTF-16 text and the padding, so that the value follows its key
    // directly.
    text.remove(QChar(0));
    const int at = InStr(text, QStringLiteral("FileVersion"), vbTextCompare);
    if (at == 0) return {};
    // InStr counts from 1, hence the -1; 11 is the length of "FileVersion".
    int pos = at - 1 + 11;
    if (pos >= text.size()) return {};
    static const QString versionChars = QStringLiteral("0123456789.");
    // The first character is taken unchecked, the following ones only while they are digits or
    // dots. "08.10. x" is read as "08.10." and comes back as "8.10".
    QString version = text.mid(pos, 1);
    for (++pos; pos < text.size() && versionChars.contains(text[pos]); ++pos)
        version += text[pos];
    if (version.startsWith(u'0')) version.remove(0, 1);
    if (version.endsWith(u'.')) version.chop(1);
    return version;
}

QString FileVersionGet(const QString& path) {
    const QFileInfo info(path);
    static const QRegularExpression soVersion(QStringLiteral("\\.so\\.([0-9][0-9.]*)$"));
    // Following links lets a plain ".so" name find the versioned file behind it. The canonical
    // path is empty for a file that does not exist, and then the given path is used.
    const QString resolved = info.canonicalFilePath().isEmpty() ? path : info.canonicalFilePath();
    if (const auto m = soVersion.match(QFileInfo(resolved).fileName()); m.hasMatch()) return m.captured(1);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw VbError(VbError::kFileNotFound);
    // The size test comes first, so a huge file is not read at all. "MZ" opens every Windows
    // program.
    if (file.size() > kLargestProgramFile || file.read(2) != "MZ") return QStringLiteral("?");
    const QByteArray bytes = file.readAll();
    // The resource keeps its keys in UTF-16 ("F\0i\0l\0e\0V\0..."); the
    // import names elsewhere in the file spell the word in single bytes.
    const qsizetype at = bytes.indexOf(QByteArray("F\0i\0l\0e\0V\0e\0r\0s\0i\0o\0n\0", 22));
    if (at < 0) return QStringLiteral("?");
    // The piece starts at the key itself; 512 bytes hold 256 UTF-16 characters.
    return FileVersionFromResource(bytes.mid(at, 512));
}

QString WindowsVersionText() {
    return Trim(QSysInfo::prettyProductName() + QStringLiteral(" // ") + QSysInfo::kernelType() + u' ' +
                QSysInfo::kernelVersion() + u' ' + QSysInfo::currentCpuArchitecture());
}
