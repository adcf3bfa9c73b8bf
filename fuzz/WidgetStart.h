#pragma once
// What a target that runs the program's widgets sets up first: the
// window-less platform, the application object under the program's name, and
// dialogs that show nothing.
#include "NoDialogs.h"

#include <QApplication>
#include <QCoreApplication>

#include <memory>

namespace fuzz {

inline void widgetStart(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    QCoreApplication::setApplicationName(QStringLiteral("Verzalen"));
    setDialogs(std::make_unique<NoDialogs>());
}

} // namespace fuzz
