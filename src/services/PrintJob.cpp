/*
 * Throws away an unfinished document and puts printer and pointer state back when a print job
 * ends, and loads, shows and unloads the print dialog for that job.
 */
#include "services/PrintJob.h"

#include "platform/Modal.h"
#include "platform/Printer.h"
#include "services/PrinterPresets.h"

#include <QApplication>

PrintJobEnd::PrintJobEnd(Printer& printer) : m_printer(printer) {}

PrintJobEnd::~PrintJobEnd() {
    if (m_printer.documentOpen()) m_printer.KillDoc();
    if (m_orientation) {
        try {
            m_printer.setOrientation(*m_orientation);
        } catch (...) {
            // A remembered orientation is always a valid one.
        }
    }
    // This can make another printer current, so the orientation is put back before it.
    PrinterSetUnload();
    if (m_busy) QApplication::restoreOverrideCursor();
}

void PrintJobEnd::busy() {
    if (m_busy) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_busy = true;
}

void PrintJobEnd::keepOrientation() {
    if (!m_orientation) m_orientation = m_printer.Orientation();
}

PrinterSet& PrinterSetPrepare(const QString& presetName) {
    // printerSet() reads the preset only while building a new dialog, so an old one has to go and
    // the name has to be set first.
    PrinterSetUnload();
    PrinterPresetName = presetName;
    return printerSet();
}

bool PrinterSetShow(PrinterSet& dialog) {
    showModal(&dialog);
    QCoreApplication::processEvents();
    if (!dialog.cancelled()) return true;
    PrinterSetUnload();
    return false;
}
