#pragma once
// The import run of the list import: the lines become records appended to a
// record list, up to the address list's limit of 32,000.
#include "exchange/ListImportRules.h"

#include <functional>

class RecordList;

struct ListImportRunResult {
    int appended = 0;
    int leftOut = 0;        // lines beyond the limit
    bool cancelled = false; // the user left at the error dialog
};

// Appends a record for each line; `lineDone(i, percent)` after each one (for
// the preview and the progress). The indexes of the run are taken in one
// reservation. DataModified is set with the first record, so that records
// appended before a cancel at the error dialog are saved too.
ListImportRunResult ListImportAppend(const QStringList& lines, const ListImportOptions& options,
                                     const ListImportTargets& targets, RecordList& liste,
                                     const std::function<void(int line, int percent)>& lineDone = {});
// "<n> Zeilen wurden nicht importiert: ..." for lines left out, "" for none.
QString ListImportLeftOutText(int leftOut);
