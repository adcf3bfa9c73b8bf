#pragma once
// The installed printers as the print system (CUPS) lists them: one entry per
// queue, with the device URI as its port and the make and model as its
// driver; the system's default queue is marked.
#include <QList>

struct PrinterInfo;

QList<PrinterInfo> cupsPrinters();
