#pragma once
// The general export's run: the addresses of the record list that pass the
// filters, through header, data line and footer into the output file, with
// the overwrite question, the progress text, the end message and the copy to
// the clipboard. Each numbered step goes through the error dialog.
#include "exchange/general_export/ExportRules.h"

#include <QString>

#include <functional>

class RecordList;

struct ExportRunSettings {
    QString path;
    QString header;
    QString dataLine;
    QString footer;
    QString filter;
    QString ageEntry = QStringLiteral("-");
    bool selectedOnly = false;
    ExportLineRules rules;
};

// What the run does to its window: locks and frees its controls (steps 2
// and 11, and however the run ends), shows the progress text.
struct ExportRunHooks {
    std::function<void(bool enable)> controlsEnable;
    std::function<void(const QString& text)> progress;
};

struct ExportRunResult {
    bool started = false; // past the overwrite question
    bool written = false; // the file holds the new export
    int count = 0;        // addresses written
};

extern const QString ExportTitle;

ExportRunResult ExportRun(const ExportRunSettings& settings, const RecordList& list,
                          const ExportRunHooks& hooks);
