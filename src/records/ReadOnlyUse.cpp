// The read-only decision for the address file just opened, and the window
// state that follows from it.
#include "records/ReadOnlyUse.h"

#include "common/FilePaths.h"
#include "env/IdleTime.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "platform/WriteAccess.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordsState.h"

#include <cmath>

void ReadOnlySet() {
    AddressWindow& w = addressWindow();
    ReadOnlyCheck();
    if (FileWriteProtected(DataFilePath)) ReadOnlyMode = -1;
    if (std::fabs(Val(FileSettingRead(QStringLiteral("ReadOnly")))) == 1) ReadOnlyMode = -1;
    idleState().IdleLimitMinutes = float(Val(FileSettingRead(QStringLiteral("LogOutTimer"))));
    // Before the window state: a fall-back to read-only use shows at once.
    NetWatch(1, PathPart(DataFilePath, 3));

    const bool readOnly = ReadOnlyMode == -1;
    w.fileStatesApply();
    for (int i = 0; i < FieldCount; ++i)
        w.Feld(i).setLocked(readOnly);
    w.Feld(FieldCreated).setLocked(true);
    w.Feld(FieldChanged).setLocked(true);
}
