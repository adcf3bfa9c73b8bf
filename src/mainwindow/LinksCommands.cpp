/*
 * Connects the link functions to the running program: the handlers fetch the menu, the selected
 * record, the field boxes and the open file's path, and pass them on as plain texts. Links from
 * the menu and from the web field both end in LinkOpenChecked, while the direct call goes to the
 * clipboard.
 */
#include "mainwindow/Links.h"

#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordList.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Without a valid selection the line is empty, so a link can still be expanded, just without a
// record.
QString currentRecordLine() {
    RecordList& list = Main::instance().Liste();
    const int i = list.ListIndex();
    return i >= 0 && i < list.ListCount() ? list.List(i) : QString();
}

} // namespace

QString LinkButtonsBuild() {
    // Without a current menu nothing is rebuilt and the tooltip is empty.
    MainMenu* menu = MainMenu::current();
    return menu ? LinkButtonsBuild(*menu, DataFilePath) : QString();
}

void mnuLinks_Click(int index) {
    MainMenu* menu = MainMenu::current();
    if (!menu) return;
    QString link;
    StepRunner run(QStringLiteral("mnuLinks_Click"), StepRunner::Mode::Quiet);
    run.step(1, [&] {
        // The caption, not the index, finds the link: LinkKeysTaken may leave out keys, so a menu
        // index need not match the position in the file.
        link = IniRead(LinksFilePath(), QStringLiteral("LinkListe"),
                       menu->caption(QStringLiteral("mnuLinks"), index));
    });
    run.step(2, [&] { link = LinkTarget(link, currentRecordLine()); });
    run.step(4, [&] {
        DoEvents();
        LinkOpenChecked(link);
    });
}

void mnuLink2Adr_Click() {
    Main& main = Main::instance();
    // The index comes from the field box on screen, not from the list selection.
    const QString text =
        DirectCallText(QCoreApplication::applicationFilePath(), DataFilePath, main.Feld(FieldIndex).Text());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
    MsgBox(QStringLiteral("Diese Adresse kann direkt per \r\n\r\n ") + text +
               QStringLiteral("\r\n\r\naufgerufen werden. Der Text befindet sich in der Zwischenablage."),
           vbInformation, QStringLiteral("Direktaufruf dieser Adresse in die Zwischenablage abgelegt"));
}

void mnuWebStart_Click() {
    const QString field = Main::instance().Feld(FieldWeb).Text();
    // Handled separately because WebStartAddress returns an empty text both for an empty field and
    // for a rejected address, and the user gets a different message for each.
    if (field.isEmpty()) {
        MsgBox(QStringLiteral("Keine Web-Seite angegeben."), vbExclamation,
               QCoreApplication::applicationName());
        return;
    }
    const QString address = WebStartAddress(field);
    if (address.isEmpty()) {
        MsgBox(QStringLiteral("»") + field +
                   QStringLiteral("« ist keine Web-Adresse (http oder https) und wird nicht geöffnet."),
               vbExclamation, QCoreApplication::applicationName());
        return;
    }
    LinkOpenChecked(address);
}
