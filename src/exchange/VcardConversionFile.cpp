#include "exchange/VcardConversionFile.h"

#include "env/FileFind.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"

#include <QFile>

VcardConversionFile::~VcardConversionFile() {
    if (m_path.isEmpty()) return;
    QFile::remove(m_path);
    // The parse of a file that is gone must not answer for a later one.
    inifile::cacheDrop();
}

bool VcardConversionFile::create(const QString& text) {
    const QByteArray bytes = cp1252::encode(text);
    // A few tries: another program may take a proposed name in between.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString path = TempFileName(QStringLiteral("tmp"), QStringLiteral("Verzalen_"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) continue;
        m_path = path;
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            file.close();
            return false;
        }
        file.close();
        return true;
    }
    return false;
}
