#pragma once
// What a document of the painter back-end is made of until it ends (texts,
// other drawings, page breaks), how it is painted into a PDF, and the thread
// that paints the sheets of a run to a print queue.
//
// A run sends every sheet as a job of its own. Painted one by one, each job
// would embed its fonts again, which costs more than the painting itself;
// the thread paints whatever sheets have come while it was busy into one
// document, with the fonts embedded once, and cuts it into one whole PDF per
// sheet. A sheet that comes while the thread is idle is painted at once, so
// a run that waits for the user between sheets sends each without delay.
#include "OrderedWorker.h"
#include "PrinterBackend.h"
#include "PrinterCupsJobs.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

// One step of a kept document: a text, another drawing, or a page break with
// the set-up of the new page.
struct PrintStep {
    std::function<void(QPainter&)> draw;
    PageSetup nextPage;
    bool isText = false;
    QPointF at; // device dots, on the baseline
    QString text;
    QFont font;
    QColor color;
};

// A document as it is painted: its steps and the layout of each of its pages.
struct PrintSheet {
    std::vector<PrintStep> steps;
    std::vector<QPageLayout> layouts;
};

// The sheets one after the other as one PDF at the given resolution (the
// dots of the steps); empty when the PDF engine refused.
QByteArray PrintSheetsPdf(const std::vector<const PrintSheet*>& sheets, int resolution);

class SheetJobPainter {
public:
    explicit SheetJobPainter(int resolution);
    SheetJobPainter(const SheetJobPainter&) = delete;
    SheetJobPainter& operator=(const SheetJobPainter&) = delete;

    // The sheet is painted and sent as `job` (whose PDF is still empty).
    // Its fonts are copied here: the run goes on using its own.
    void send(PrintSheet sheet, CupsJob job);
    // The reasons of the jobs that failed since the last call, in their
    // order; with `wait` once every sheet given is with the spooler.
    QStringList failures(bool wait);

private:
    struct Pending {
        PrintSheet sheet;
        CupsJob job;
    };
    QStringList paintAndSend(std::vector<Pending>& batch);

    const int m_resolution;
    // Declared before the painter, so that it goes after it: the sheets
    // painted last still reach the spooler.
    CupsJobSender m_sender;
    OrderedWorker<Pending> m_painter;
};
