#include "PrinterPainterBackend.h"

#include "PrinterCupsJobs.h"
#include "PrinterFonts.h"
#include "PrinterPaper.h"
#include "SafeFile.h"
#include "VbError.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

QPageLayout pdfPageLayout(const PageSetup& setup) {
    // A PDF page has no unprintable border.
    return QPageLayout(pageSizeOf(setup), qtOrientation(setup.orientation), QMarginsF());
}

} // namespace

std::unique_ptr<QPainterBackend> QPainterBackend::forPrinter(const QString& deviceName) {
    return std::unique_ptr<QPainterBackend>(new QPainterBackend(deviceName, {}));
}

std::unique_ptr<QPainterBackend> QPainterBackend::forPdf(const QString& path) {
    return std::unique_ptr<QPainterBackend>(new QPainterBackend({}, path));
}

QPainterBackend::QPainterBackend(const QString& deviceName, const QString& pdfPath)
    : m_deviceName(deviceName), m_pdfPath(pdfPath) {
    if (!pdfPath.isEmpty()) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        return;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(deviceName);
    m_installed = !deviceName.isEmpty() && !info.isNull();
    m_printer = m_installed ? std::make_unique<QPrinter>(info, QPrinter::HighResolution)
                            : std::make_unique<QPrinter>(QPrinter::HighResolution);
}

QPainterBackend::~QPainterBackend() = default;

double QPainterBackend::resolution() const {
    return m_printer->resolution();
}

void QPainterBackend::applySetup(const PageSetup& setup) {
    const QPageSize size = pageSizeOf(setup);
    if (!m_pdfPath.isEmpty()) {
        m_printer->setPageLayout(pdfPageLayout(setup));
    } else {
        m_printer->setPageSize(size);
        m_printer->setPageOrientation(qtOrientation(setup.orientation));
        // Positions count from the printable area as the printer reports it
        // (its PPD's imageable area), not from the print engine's own default
        // border of 10 points, which would put everything 3.5 mm off on a
        // printer that can print up to the paper's edge.
        QPageLayout layout = m_printer->pageLayout();
        layout.setMargins(layout.minimumMargins());
        m_printer->setPageLayout(layout);
    }
}

QSizeF QPainterBackend::printableSize(const PageSetup& setup) {
    applySetup(setup);
    // The device's own pixels: what it really paints, without unit rounding.
    const QSizeF dots = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
    return dots * (kTwipsPerInch / m_printer->resolution());
}

void QPainterBackend::measuredFontSet(const QFont& font) {
    if (font == m_measuredFont && m_measured.size() <= 50000) return;
    m_measured.clear();
    m_measuredFont = font;
    m_measuredAscent = QFontMetricsF(font, m_printer.get()).ascent();
}

QSizeF QPainterBackend::textSize(const QString& line, const QFont& font) {
    measuredFontSet(font);
    const auto it = m_measured.constFind(line);
    if (it != m_measured.constEnd()) return *it;
    const QSizeF size = textSizeTwips(line, font, m_printer.get());
    m_measured.insert(line, size);
    return size;
}

void QPainterBackend::begin(const PageSetup& setup) {
    if (m_pdfPath.isEmpty() && !m_installed)
        throw VbError(482, m_deviceName.isEmpty()
                               ? QStringLiteral("Kein Drucker eingerichtet.")
                               : QStringLiteral("Drucker »%1« nicht gefunden.").arg(m_deviceName));
    if (!m_pdfPath.isEmpty() && !QFileInfo(m_pdfPath).absoluteDir().exists())
        throw VbError(VbError::kPathNotFound, m_pdfPath);
    m_firstPage = setup;
    m_steps.clear();
    m_openText.reset();
    m_kept = 0;
    m_anyKept = false;
}

void QPainterBackend::newPage(const PageSetup& setup) {
    Step step;
    step.nextPage = setup;
    m_steps.push_back(std::move(step));
}

void QPainterBackend::paint(std::function<void(QPainter&)> step) {
    Step s;
    s.draw = std::move(step);
    m_steps.push_back(std::move(s));
}

void QPainterBackend::end() {
    std::vector<Step> steps = std::move(m_steps);
    m_steps.clear();
    m_openText.reset();
    m_kept = 0;
    m_anyKept = false;
    applySetup(m_firstPage);
    if (!m_pdfPath.isEmpty()) {
        endPdf(std::move(steps));
        return;
    }
    endOnPrinter(std::move(steps));
}

PrintSheet QPainterBackend::sheetOf(std::vector<Step> steps,
                                    const std::function<QPageLayout(const PageSetup&)>& layoutOf) {
    PrintSheet sheet;
    sheet.layouts.push_back(layoutOf(m_firstPage));
    for (const Step& step : steps)
        if (!step.isText && !step.draw) sheet.layouts.push_back(layoutOf(step.nextPage));
    sheet.steps = std::move(steps);
    return sheet;
}

void QPainterBackend::endOnPrinter(std::vector<Step> steps) {
    // What the print system gets is the printer's page as its PPD describes
    // it, with the printable area's corner as the origin; the options are
    // those of its page, copies and orientation.
    CupsJob job;
    job.queue = m_deviceName.section(u'/', 0, 0).toUtf8();
    job.title = "Verzalen";
    PrintSheet sheet = sheetOf(std::move(steps), [&](const PageSetup& setup) {
        applySetup(setup);
        return m_printer->pageLayout();
    });
    applySetup(m_firstPage);
    const QPageLayout first = m_printer->pageLayout();
    job.options.emplace_back("media", first.pageSize().key().toUtf8());
    const int copies = std::max(1, m_firstPage.copies);
    if (copies > 1) {
        job.options.emplace_back("copies", QByteArray::number(copies));
        job.options.emplace_back("Collate", "True");
    }
    job.options.emplace_back("sides", "one-sided");
    if (first.orientation() == QPageLayout::Landscape) job.options.emplace_back("landscape", "");
    if (!m_inRun) {
        job.pdf = PrintSheetsPdf({&sheet}, int(m_printer->resolution()));
        if (job.pdf.isEmpty() || !CupsJobSubmit(job).isEmpty()) throw VbError(482, m_deviceName);
        return;
    }
    // A sheet the spooler refused before stops the run at the next one.
    sentJobsCheck(false);
    if (!m_sender) m_sender = std::make_unique<SheetJobPainter>(int(m_printer->resolution()));
    m_sender->send(std::move(sheet), std::move(job));
}

void QPainterBackend::sentJobsCheck(bool wait) {
    if (!m_sender) return;
    if (!m_sender->failures(wait).isEmpty()) throw VbError(482, m_deviceName);
}

void QPainterBackend::runBegin() {
    m_inRun = true;
}

void QPainterBackend::runEnd() {
    m_inRun = false;
    sentJobsCheck(true);
}

void QPainterBackend::endPdf(std::vector<Step> steps) {
    // Painted into memory first: the PDF engine does not tell when a write
    // of the file fails, and a short file must never take the name. The
    // whole document then goes to the disk as the safe file writes it, so
    // the file is the old one (or absent) or the complete new one.
    const PrintSheet sheet = sheetOf(std::move(steps), pdfPageLayout);
    const QByteArray bytes = PrintSheetsPdf({&sheet}, int(m_printer->resolution()));
    if (bytes.isEmpty()) throw VbError(482, m_pdfPath);
    SafeFile out(m_pdfPath);
    if (!out.open() || out.write(bytes) != bytes.size() || !out.commit()) {
        out.cancelWriting();
        throw VbError(VbError::kPathFileAccess, m_pdfPath);
    }
}

void QPainterBackend::abort() {
    m_steps.clear();
    m_openText.reset();
    m_kept = 0;
    m_anyKept = false;
}

void QPainterBackend::dropUnkept() {
    m_steps.resize(m_kept);
    m_openText.reset();
}

QPointF QPainterBackend::toDevice(const QPointF& twips) const {
    return twips * (resolution() / kTwipsPerInch);
}

QRectF QPainterBackend::toDevice(const QRectF& twips) const {
    return {toDevice(twips.topLeft()), twips.size() * (resolution() / kTwipsPerInch)};
}

QPen QPainterBackend::pen(const QColor& color) const {
    // A device pixel of a 1200 dpi target is too thin to see; about 0.1 mm.
    return QPen(color, std::max(1.0, resolution() / 250.0));
}

void QPainterBackend::text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) {
    const double width = textSize(text, font).width();
    if (m_openText && m_openText->step + 1 == m_steps.size() && m_steps.size() > m_kept) {
        Step& last = m_steps.back();
        if (last.isText && m_openText->top == pos.y() && std::abs(m_openText->endX - pos.x()) < 0.5 &&
            last.color == color && last.font == font) {
            last.text += text;
            m_openText->endX += width;
            return;
        }
    }
    Step step;
    step.isText = true;
    step.at = toDevice(pos) + QPointF(0, m_measuredAscent);
    step.text = text;
    step.font = font;
    step.color = color;
    m_steps.push_back(std::move(step));
    m_openText = OpenText{m_steps.size() - 1, pos.y(), pos.x() + width};
}

void QPainterBackend::line(const QPointF& from, const QPointF& to, const QColor& color) {
    paint([a = toDevice(from), b = toDevice(to), pn = pen(color)](QPainter& p) {
        p.setPen(pn);
        p.drawLine(a, b);
    });
}

void QPainterBackend::rect(const QRectF& area, const QColor& color, bool filled) {
    paint([r = toDevice(area), color, filled, pn = pen(color)](QPainter& p) {
        if (filled) {
            p.fillRect(r, color);
            return;
        }
        p.setPen(pn);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    });
}

void QPainterBackend::image(const QRectF& area, const QImage& image) {
    paint([r = toDevice(area), image](QPainter& p) { p.drawImage(r, image); });
}
