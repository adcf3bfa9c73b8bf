#pragma once
// What every print command does when it leaves, whether it printed or the
// user left from the error dialog: a document still open is thrown away (a
// half-placed page must not reach the printer), the orientation it changed
// comes back, the print dialog is unloaded and the mouse pointer is normal.
#include "services/PrinterSet.h"

#include <QString>

#include <optional>

class Printer;

class PrintJobEnd {
public:
    explicit PrintJobEnd(Printer& printer);
    ~PrintJobEnd();
    PrintJobEnd(const PrintJobEnd&) = delete;
    PrintJobEnd& operator=(const PrintJobEnd&) = delete;

    // The hourglass until the job leaves.
    void busy();
    // Remembers the orientation to put back.
    void keepOrientation();

private:
    Printer& m_printer;
    std::optional<int> m_orientation;
    bool m_busy = false;
};

// Unloads the print dialog, names its preset and loads it; the caller then
// sets its caption and frames and calls PrinterSetShow.
PrinterSet& PrinterSetPrepare(const QString& presetName);
// Shows it modally and lets pending events run; false when the user cancelled
// (the dialog is then unloaded).
bool PrinterSetShow(PrinterSet& dialog);
