/*
 * Reads the read-only flag and the settings of the open file and the back office afresh on each
 * call, lets FileMenuStates derive the entry states from them, and applies these to the current
 * menu; without a current menu nothing is read or changed.
 */
#include "env/ini/Ini.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuStates.h"
#include "records/FileSettings.h"
#include "records/RecordsState.h"

FileMenuInputs FileMenuInputsCurrent() {
    FileMenuInputs in;
    in.readOnly = ReadOnlyMode != 0;
    in.loeschenNach = FileSettingRead(QStringLiteral("LöschenNach"));
    in.shopping = FileSettingRead(QStringLiteral("Shopping"));
    in.nurVertrieb = IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("NurVertrieb"));
    // The back-office switch of the file counts only while the back office is on.
    if (in.nurVertrieb.toLower() == u"ja") in.shareware = FileSettingRead(QStringLiteral("Shareware"));
    return in;
}

void FileMenuStatesApply() {
    if (MainMenu* menu = MainMenu::current()) ApplyMenuStates(*menu, FileMenuStates(FileMenuInputsCurrent()));
}
