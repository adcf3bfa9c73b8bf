#pragma once
// The real synchronisation of a loaded pair: the backup offer, both files
// written, and what was done. The preview is SyncPlanMake alone.
#include "maintenance/SyncFiles.h"

struct SyncRunOutcome {
    QStringList log;
    // True once the run ended with both files written: the closing line is listed.
    bool done = false;
};

SyncRunOutcome SyncRunReal(const SyncPair& pair, const SyncOptions& options);
