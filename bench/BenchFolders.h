#pragma once
// Benchmarks never touch the user's own folders: the XDG homes and the temp
// folder go below a folder of the run, where the first INI access sets up
// the program's folders.
#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

namespace bench {

void foldersBelow(const QString& root);

// What a benchmark program sets up first: its folders below a temporary one
// and the application object under the program's name.
class Run {
public:
    Run(int& argc, char** argv);
    QString home() const { return m_folders.dir.path(); }

private:
    // Before the application object: it reads the environment.
    struct Folders {
        Folders() { foldersBelow(dir.path()); }
        QTemporaryDir dir;
    } m_folders;
    QCoreApplication m_app;
};

// The same for programs that run widgets: the window-less platform and a
// QApplication; the program's folders are set up.
class WidgetRun {
public:
    WidgetRun(int& argc, char** argv);
    QString home() const { return m_folders.dir.path(); }

private:
    struct Folders {
        Folders();
        QTemporaryDir dir;
    } m_folders;
    QApplication m_app;
};

} // namespace bench
