#include "PrinterPainterBackend.h"

#include "PrinterFonts.h"
#include "PrinterPaper.h"
#include "VbError.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace {

QString partPath(const QString& pdfPath) { return pdfPath + QStringLiteral(".part"); }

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

QPainterBackend::~QPainterBackend() {
    if (m_painter.isActive())
        abort();
}

double QPainterBackend::resolution() const { return m_printer->resolution(); }

void QPainterBackend::applySetup(const PageSetup& setup) {
    const QPageSize size = pageSizeOf(setup);
    if (!m_pdfPath.isEmpty()) {
        // A PDF page has no unprintable border.
        m_printer->setPageLayout(QPageLayout(size, qtOrientation(setup.orientation), QMarginsF()));
    } else {
        m_printer->setPageSize(size);
        m_printer->setPageOrientation(qtOrientation(setup.orientation));
    }
    if (!m_painter.isActive())
        m_printer->setCopyCount(std::max(1, setup.copies));
}

QSizeF QPainterBackend::printableSize(const PageSetup& setup) {
    if (!m_painter.isActive())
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
        throw VbError(482, m_deviceName.isEmpty() ? QStringLiteral("Kein Drucker eingerichtet.")
                                                  : QStringLiteral("Drucker »%1« nicht gefunden.").arg(m_deviceName));
    applySetup(setup);
    m_printer->setDocName(QStringLiteral("Verzalen"));
    if (!m_pdfPath.isEmpty()) {
        QFile::remove(partPath(m_pdfPath));
        m_printer->setOutputFileName(partPath(m_pdfPath));
    }
    if (!m_painter.begin(m_printer.get())) {
        discardPartFile();
        throw VbError(482, m_pdfPath.isEmpty() ? m_deviceName : m_pdfPath);
    }
}

void QPainterBackend::newPage(const PageSetup& setup) {
    applySetup(setup);
    if (!m_printer->newPage())
        throw VbError(482, QStringLiteral("Neue Seite nicht möglich."));
}

void QPainterBackend::end() {
    if (!m_painter.end())
        throw VbError(482, m_pdfPath.isEmpty() ? m_deviceName : m_pdfPath);
    if (m_pdfPath.isEmpty())
        return;
    QFile::remove(m_pdfPath);
    if (!QFile::rename(partPath(m_pdfPath), m_pdfPath)) {
        discardPartFile();
        throw VbError(75, m_pdfPath);
    }
}

void QPainterBackend::abort() {
    m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    discardPartFile();
}

void QPainterBackend::discardPartFile() {
    if (!m_pdfPath.isEmpty())
        QFile::remove(partPath(m_pdfPath));
}

QPointF QPainterBackend::toDevice(const QPointF& twips) const { return twips * (resolution() / kTwipsPerInch); }

QRectF QPainterBackend::toDevice(const QRectF& twips) const {
    return {toDevice(twips.topLeft()), twips.size() * (resolution() / kTwipsPerInch)};
}

QPen QPainterBackend::pen(const QColor& color) const {
    // A device pixel of a 1200 dpi target is too thin to see; about 0.1 mm.
    return QPen(color, std::max(1.0, resolution() / 250.0));
}

void QPainterBackend::text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) {
    const QFontMetricsF fm(font, m_printer.get());
    m_painter.setFont(font);
    m_painter.setPen(color);
    m_painter.drawText(toDevice(pos) + QPointF(0, fm.ascent()), text);
}

void QPainterBackend::line(const QPointF& from, const QPointF& to, const QColor& color) {
    m_painter.setPen(pen(color));
    m_painter.drawLine(toDevice(from), toDevice(to));
}

void QPainterBackend::rect(const QRectF& area, const QColor& color, bool filled) {
    if (filled) {
        m_painter.fillRect(toDevice(area), color);
        return;
    }
    m_painter.setPen(pen(color));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(toDevice(area));
}

void QPainterBackend::image(const QRectF& area, const QImage& image) {
    m_painter.drawImage(toDevice(area), image);
}
