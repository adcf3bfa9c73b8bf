#include "templates/MaskApply.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/Ini.h"
#include "platform/Codec.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The bytes of the file up to a read that failed; `whole` tells whether the
// end was reached.
QByteArray bytesRead(const QString& path, bool* whole) {
    *whole = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) return bytes;
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    *whole = file.error() == QFileDevice::NoError;
    return bytes;
}

} // namespace

QString MaskFileFind(const QString& maskName) {
    QString name = maskName;
    if (LCase(Right(name, 4)) != QLatin1String(".msk")) name += QStringLiteral(".msk");
    if (name.contains(u'*') || name.contains(u'?')) return {};
    const QString local = LocalPath(name);
    const QString asGiven = paths::resolveCaseInsensitive(local);
    if (isFile(asGiven)) return asGiven;
    const QString inData = paths::findCaseInsensitive(DataFolder(), local);
    return isFile(inData) ? inData : QString();
}

QString MaskTextRead(const QString& path) {
    bool whole = false;
    const QString text = cp1252::decode(bytesRead(path, &whole));
    QString joined;
    joined.reserve(text.size() + 2);
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(u'\r', start);
        if (cr < 0) {
            // The last line without a break counts only when the file was read to its end.
            if (whole) {
                joined += QStringView(text).mid(start);
                joined += kCrLf;
            }
            break;
        }
        joined += QStringView(text).mid(start, cr - start);
        joined += kCrLf;
        start = cr + 1;
        if (start < text.size() && text.at(start) == u'\n') ++start;
    }
    return joined;
}

QString MaskSettingsPath() {
    return paths::join(DataFolder(), QStringLiteral("Masken.Ini"));
}

QString MaskApply(const QString& maskName, const QString& recordLine) {
    const QString path = MaskFileFind(maskName);
    if (path.isEmpty()) return {};
    QString text = AddressPlaceholdersExpand(MaskTextRead(path), recordLine);
    QString cleanUp;
    try {
        cleanUp = IniReadInit(MaskSettingsPath(), QStringLiteral("MaskenFormatieren"), PathPart(maskName, 1),
                              QStringLiteral("0"));
    } catch (const VbError&) {
        // A settings file that cannot be read or written leaves the clean-up off.
    }
    if (Val(cleanUp) == 1) text = ReplaceAll(text, QStringLiteral(" ,"), QStringLiteral(","));
    return text;
}
