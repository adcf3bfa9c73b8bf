#include "PrinterSheets.h"

#include "PdfSplit.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <utility>

namespace {

// At most this many sheets share one document: the sheets of a fast run
// reach the spooler in steady portions, and a job carries no more glyphs
// than its neighbours use.
constexpr size_t kSheetsPerDocument = 64;

int pagesOf(const PrintSheet& sheet) {
    int pages = 1;
    for (const PrintStep& step : sheet.steps)
        pages += !step.isText && !step.draw;
    return pages;
}

// A font of its own for the painting thread: a font shared with the run
// would have its cached engines thrown out by one thread as the other uses them.
QFont ownFont(const QFont& font) {
    QFont own;
    own.fromString(font.toString());
    return own;
}

} // namespace

QByteArray PrintSheetsPdf(const std::vector<const PrintSheet*>& sheets, int resolution) {
    QByteArray bytes;
    if (sheets.empty()) return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(resolution);
    writer.setTitle(QStringLiteral("Verzalen"));
    QPainter painter;
    bool first = true;
    for (const PrintSheet* sheet : sheets) {
        size_t page = 0;
        const auto nextPage = [&] {
            const QPageLayout& layout = sheet->layouts.at(std::min(page++, sheet->layouts.size() - 1));
            writer.setPageLayout(layout);
            if (first) {
                first = false;
                if (!painter.begin(&writer)) return false;
            } else {
                writer.newPage();
            }
            return true;
        };
        if (!nextPage()) return {};
        // Font and pen are set only when they change: most texts of a page share them.
        std::optional<QFont> font;
        std::optional<QColor> color;
        for (const PrintStep& step : sheet->steps) {
            if (step.isText) {
                if (!font || !(*font == step.font)) painter.setFont(*(font = step.font));
                if (!color || *color != step.color) painter.setPen(*(color = step.color));
                painter.drawText(step.at, step.text);
                continue;
            }
            if (step.draw) {
                // Another drawing sets its own pen.
                color.reset();
                step.draw(painter);
                continue;
            }
            nextPage();
            // A new page starts with the painter's defaults.
            font.reset();
            color.reset();
        }
    }
    if (!painter.end()) return {};
    return bytes;
}

SheetJobPainter::SheetJobPainter(int resolution)
    : m_resolution(resolution),
      m_painter(kSheetsPerDocument, [this](std::vector<Pending>& batch) { return paintAndSend(batch); }) {}

void SheetJobPainter::send(PrintSheet sheet, CupsJob job) {
    // Consecutive texts mostly share a font: one copy for each run of them.
    std::optional<QFont> from;
    QFont to;
    for (PrintStep& step : sheet.steps) {
        if (!step.isText) continue;
        if (!from || !(*from == step.font)) {
            from = step.font;
            to = ownFont(step.font);
        }
        step.font = to;
    }
    m_painter.send({std::move(sheet), std::move(job)});
}

QStringList SheetJobPainter::failures(bool wait) {
    const QStringList painted = m_painter.failures(wait);
    return painted + m_sender.failures(wait);
}

QStringList SheetJobPainter::paintAndSend(std::vector<Pending>& batch) {
    std::vector<const PrintSheet*> sheets;
    std::vector<int> pages;
    for (const Pending& p : batch) {
        sheets.push_back(&p.sheet);
        pages.push_back(pagesOf(p.sheet));
    }
    std::vector<QByteArray> pdfs;
    if (batch.size() > 1) pdfs = PdfSplit(PrintSheetsPdf(sheets, m_resolution), pages);
    // One sheet, or a document that could not be cut: each painted alone.
    if (pdfs.size() != batch.size()) {
        pdfs.clear();
        for (const PrintSheet* sheet : sheets)
            pdfs.push_back(PrintSheetsPdf({sheet}, m_resolution));
    }
    QStringList failed;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (pdfs[i].isEmpty()) {
            failed << QStringLiteral("Kein PDF für »%1«").arg(QString::fromUtf8(batch[i].job.queue));
            continue;
        }
        batch[i].job.pdf = std::move(pdfs[i]);
        m_sender.send(std::move(batch[i].job));
    }
    return failed;
}
