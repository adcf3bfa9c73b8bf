#pragma once
// One case folder of tests/fixtures/phone_exports/ (make_golden.py there
// tells its layout), read into memory.
#include "platform/Codec.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct PhoneExportCase {
    QString entry;
    QString fileTitle;
    QList<std::optional<QString>> answers; // a text for an input box, none for "OK"
    QStringList addresses;
    QMap<QString, QByteArray> data;     // files put into the data folder first
    QMap<QString, QByteArray> expected; // files that must hold these bytes

    static QString root() { return QStringLiteral(VERZALEN_FIXTURES "/phone_exports"); }
    static QStringList names() {
        return QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    static PhoneExportCase load(const QString& name) {
        PhoneExportCase c;
        const QString folder = root() + u'/' + name;
        c.addresses = cp1252::decode(readBytes(folder + QStringLiteral("/addresses.txt")))
                          .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line :
             QString::fromUtf8(readBytes(folder + QStringLiteral("/case.txt"))).split(u'\n')) {
            if (line.startsWith(QStringLiteral("entry "))) c.entry = line.mid(6);
            if (line.startsWith(QStringLiteral("title "))) c.fileTitle = line.mid(6);
            if (line.startsWith(QStringLiteral("text "))) c.answers << line.mid(5);
            if (line == QStringLiteral("ok")) c.answers << std::nullopt;
        }
        for (const char* kind : {"data", "expected"}) {
            const QDir dir(folder + u'/' + QString::fromUtf8(kind));
            auto& files = QByteArray(kind) == "data" ? c.data : c.expected;
            for (const QString& file : dir.entryList(QDir::Files))
                files[file] = readBytes(dir.filePath(file));
        }
        return c;
    }
};
