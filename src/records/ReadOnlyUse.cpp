// Least form of the read-only decision for the file just opened: the
// installation's reasons, the per-file key ReadOnly, then the reservation.
#include "FileSettings.h"
#include "common/FilePaths.h"
#include "platform/VbRuntime.h"
#include "shell/Main.h"
#include "shell/NetWatch.h"

void Main::ReadOnlySet() {
    ReadOnlyCheck();
    const double perFile = Val(FileSettingRead(QStringLiteral("ReadOnly")));
    if (perFile == 1 || perFile == -1) ReadOnlyMode = -1;
    NetWatch(1, PathPart(DataFilePath, 3));
}
