#include "PrinterPainterBackend.h"

#include "PrinterFonts.h"
#include "PrinterPaper.h"
#include "SafeFile.h"
#include "VbError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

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
    }
}

QSizeF QPainterBackend::printableSize(const PageSetup& setup) {
    applySetup(setup);
    // The device's own pixels: what it really paints, without unit rounding.
    const QSizeF dots = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
    return dots * (kTwipsPerInch / m_printer->resolution());
}

QSizeF QPainterBackend::textSize(const QString& line, const QFont& font) {
    return textSizeTwips(line, font, m_printer.get());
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
}

void QPainterBackend::newPage(const PageSetup& setup) {
    m_steps.push_back({{}, setup});
}

void QPainterBackend::paint(std::function<void(QPainter&)> step) {
    m_steps.push_back({std::move(step), {}});
}

void QPainterBackend::end() {
    const std::vector<Step> steps = std::move(m_steps);
    m_steps.clear();
    applySetup(m_firstPage);
    if (!m_pdfPath.isEmpty()) {
        endPdf(steps);
        return;
    }
    m_printer->setCopyCount(std::max(1, m_firstPage.copies));
    m_printer->setDocName(QStringLiteral("Verzalen"));
    QPainter painter;
    if (!painter.begin(m_printer.get())) throw VbError(482, m_deviceName);
    for (const Step& step : steps) {
        if (step.draw) {
            step.draw(painter);
            continue;
        }
        applySetup(step.nextPage);
        m_printer->newPage();
    }
    if (!painter.end()) throw VbError(482, m_deviceName);
}

void QPainterBackend::endPdf(const std::vector<Step>& steps) {
    // Painted into memory first: the PDF engine does not tell when a write
    // of the file fails, and a short file must never take the name. The
    // whole document then goes to the disk as the safe file writes it, so
    // the file is the old one (or absent) or the complete new one.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // The steps are in the measuring printer's pixels.
        writer.setResolution(int(m_printer->resolution()));
        writer.setTitle(QStringLiteral("Verzalen"));
        writer.setPageLayout(pdfPageLayout(m_firstPage));
        QPainter painter;
        if (!painter.begin(&writer)) throw VbError(482, m_pdfPath);
        for (const Step& step : steps) {
            if (step.draw) {
                step.draw(painter);
                continue;
            }
            writer.setPageLayout(pdfPageLayout(step.nextPage));
            writer.newPage();
        }
        if (!painter.end()) throw VbError(482, m_pdfPath);
    }
    SafeFile out(m_pdfPath);
    if (!out.open() || out.write(bytes) != bytes.size() || !out.commit()) {
        out.cancelWriting();
        throw VbError(VbError::kPathFileAccess, m_pdfPath);
    }
}

void QPainterBackend::abort() {
    m_steps.clear();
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
    const QPointF at = toDevice(pos) + QPointF(0, QFontMetricsF(font, m_printer.get()).ascent());
    paint([=](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(at, text);
    });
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
