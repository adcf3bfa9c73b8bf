#include "AddressFile.h"
#include "common/FilePaths.h"
#include "env/multiuser/NetWatch.h"
#include "records/AddressFile.h"
#include "records/RecordsState.h"

void Daten_Schließen() {
    // Read-only only because of the record limit: this run holds the reservation.
    if (DataFileCutAtLimit) {
        DataFileCutAtLimit = false;
        ReadOnlyMode = 0;
    }
    NetWatch(0, PathPart(DataFilePath, 3));
}
