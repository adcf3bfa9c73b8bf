#include "common/TextFiles.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>

namespace {

class Hourglass {
public:
    Hourglass() {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_set = true;
        }
    }
    ~Hourglass() {
        if (m_set)
            QGuiApplication::restoreOverrideCursor();
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool m_set = false;
};

} // namespace

QString TextFileRead(const QString& path) {
    Hourglass wait;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    return textfile::readAll(path);
}

QString TextFileWrite(const QString& path, const QString& text) {
    Hourglass wait;
    textfile::writeAll(path, text);
    return text;
}
