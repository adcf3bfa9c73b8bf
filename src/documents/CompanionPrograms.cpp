#include "documents/CompanionPrograms.h"

#include "env/SupportContacts.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString CompanionProgramFile(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("verzalen");
    case 1:
        return QStringLiteral("korvins-notizen");
    case 2:
        return QStringLiteral("korvins-planer");
    case 3:
        return QStringLiteral("korvins-tagebuch");
    default:
        return {};
    }
}

void CompanionProgramsMenuUpdate() {
    if (WindowMenu* menu = addressWindow().menu()) menu->setVisible(QStringLiteral("mnuPrg"), 0, false);
}

void CompanionProgramStart(int index) {
    const QString name = CompanionProgramFile(index);
    if (name.isEmpty()) return;
    // Beside this program first, then on the search path.
    QString program = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    if (program.isEmpty()) program = QStandardPaths::findExecutable(name);
    if (!program.isEmpty() && shell::startDetached(program, {}, QFileInfo(program).absolutePath())) return;
    QString caption = CompanionProgramCaption(index);
    caption.remove(u'&');
    MsgBox(QStringLiteral("Das Programm »") + caption +
               QStringLiteral("« ist auf diesem Rechner nicht installiert.~~"
                              "Sie erhalten es unter ")
                   .replace(u'~', QStringLiteral("\r\n")) +
               WebSiteAddress() + u'.',
           vbInformation, caption);
}

QString CompanionProgramCaption(int index) {
    switch (index) {
    case 0:
        return QStringLiteral("Korvins-&Verzalen (Adressen)");
    case 1:
        return QStringLiteral("Korvins-&Notizen");
    case 2:
        return QStringLiteral("Korvins-&Planer");
    case 3:
        return QStringLiteral("Korvins-&Tagebuch");
    default:
        return {};
    }
}
