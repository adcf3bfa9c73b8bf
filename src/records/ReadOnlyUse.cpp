// The read-only decision for the address file just opened, and the window
// state that follows from it.
#include "FileSettings.h"
#include "env/IdleTime.h"
#include "common/FilePaths.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "platform/Coolbar.h"
#include "env/Ini.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MenuStates.h"
#include "env/NetWatch.h"

#include <QFileInfo>
#include <QToolButton>

#include <cmath>

namespace {

// The file's own read-only mark: no write permission for anybody.
bool fileMarkedReadOnly(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup |
                          QFileDevice::WriteOther;
    return !(info.permissions() & writable) || !info.isWritable();
}

} // namespace

void Main::ReadOnlySet() {
    ReadOnlyCheck();
    if (fileMarkedReadOnly(DataFilePath))
        ReadOnlyMode = -1;
    if (std::fabs(Val(FileSettingRead(QStringLiteral("ReadOnly")))) == 1)
        ReadOnlyMode = -1;
    idleState().IdleLimitMinutes = float(Val(FileSettingRead(QStringLiteral("LogOutTimer"))));
    // Before the window state: a fall-back to read-only use shows at once.
    NetWatch(1, PathPart(DataFilePath, 3));

    const bool readOnly = ReadOnlyMode == -1;
    FileMenuInputs in;
    in.readOnly = readOnly;
    in.loeschenNach = FileSettingRead(QStringLiteral("LöschenNach"));
    in.shopping = FileSettingRead(QStringLiteral("Shopping"));
    in.nurVertrieb = IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("NurVertrieb"), QString());
    if (LCase(in.nurVertrieb) == u"ja")
        in.shareware = FileSettingRead(QStringLiteral("Shareware"));
    if (MainMenu* menu = MainMenu::current())
        ApplyMenuStates(*menu, FileMenuStates(in));

    if (Coolbar* bar = findChild<Coolbar*>()) {
        for (const QString& key : ReadOnlyDisabledButtons())
            if (QToolButton* button = bar->Button(key))
                button->setEnabled(!readOnly);
        if (QToolButton* end = bar->Button(QStringLiteral("btnEnde")))
            end->setToolTip(readOnly ? QStringLiteral("Programm beenden") : QStringLiteral("Speichern und Ende"));
    }
    for (int i = 0; i < FieldCount; ++i)
        Feld(i).setLocked(readOnly);
    Feld(15).setLocked(true);
    Feld(16).setLocked(true);
}
