#include "shell/ErrorShow.h"
#include "shell/Titel.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program's INI section is named after the executable ("Verzalen").
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QApplication::setApplicationName(name.compare(QLatin1String("verzalen"), Qt::CaseInsensitive) == 0
                                         ? QStringLiteral("Verzalen")
                                         : name);
    installErrorShow();
    TitelStart();
    return QApplication::exec();
}
