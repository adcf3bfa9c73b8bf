#include "common/SoundsKeys.h"
#include "env/ErrorShow.h"
#include "env/Titel.h"
#include "mainwindow/ProgramWiring.h"
#include "mainwindow/SessionEnd.h"
#include "platform/Application.h"
#include "platform/GermanQtTexts.h"

#include <QFileInfo>

int main(int argc, char** argv) {
    germanQtLocaleEnvironment();
    Application app(argc, argv);
    // The run ends through its end commands, never because a last window
    // closed: during the start a message may be the only window for a moment.
    QApplication::setQuitOnLastWindowClosed(false);
    // The program's INI section is named after the executable ("Verzalen").
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QApplication::setApplicationName(name.compare(QLatin1String("verzalen"), Qt::CaseInsensitive) == 0
                                         ? QStringLiteral("Verzalen")
                                         : name);
    installGermanQtTexts();
    installErrorShow();
    ProgramWiringInstall();
    // Logout, shutdown, kill or a closed terminal end the run as closing the
    // window does: saved, and the address file's reservation released.
    SessionEndWatchInstall();
    // Keys other than Shift, Ctrl and Alt are known only from the events the
    // program received, so follow them from the first one on.
    KeyStatesTrack();
    TitelStart();
    return QApplication::exec();
}
