/*
 * Finds the label by device number: the st_dev of the path is compared with the st_rdev of the
 * block device each link leads to, and the name of the first match is decoded.
 */
#include "VolumeLabel.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

// The link names escape bytes as "\xHH"; the label itself is UTF-8.
QString labelFromLinkName(const QString& name) {
    const QByteArray raw = QFile::encodeName(name);
    QByteArray bytes;
    for (int i = 0; i < raw.size(); ++i) {
        // In "a\x20b" the value 32 is appended, and the step of 3 plus the loop's own lands on
        // "b". An escape cut short or without hex digits stays as written.
        if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
            bool ok = false;
            const int value = raw.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(value);
                i += 3;
                continue;
            }
        }
        bytes += raw[i];
    }
    return QString::fromUtf8(bytes);
}

} // namespace

QString VolumeLabelGet(const QString& path, const QString& labelFolder) {
    struct stat held {};
    if (stat(QFile::encodeName(path).constData(), &held) != 0) return {};
    const QStringList names =
        QDir(labelFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        struct stat device {};
        const QByteArray link = QFile::encodeName(labelFolder + u'/' + name);
        if (stat(link.constData(), &device) != 0 || !S_ISBLK(device.st_mode)) continue;
        if (device.st_rdev == held.st_dev) return labelFromLinkName(name);
    }
    return {};
}
