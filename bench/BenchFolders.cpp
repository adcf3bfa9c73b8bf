#include "BenchFolders.h"
#include "env/Folders.h"

#include <cstdlib>

namespace bench {

void foldersBelow(const QString& root) {
    setenv("XDG_CONFIG_HOME", qPrintable(root + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(root + QStringLiteral("/data")), 1);
    setenv("TMPDIR", qPrintable(root), 1);
}

Run::Run(int& argc, char** argv) : m_app(argc, argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Verzalen"));
}

WidgetRun::Folders::Folders() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    foldersBelow(dir.path());
}

WidgetRun::WidgetRun(int& argc, char** argv) : m_app(argc, argv) {
    QApplication::setApplicationName(QStringLiteral("Verzalen"));
    FoldersEnsure();
}

} // namespace bench
