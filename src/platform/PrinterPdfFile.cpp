#include "PrinterPdfFile.h"

#include "Dialogs.h"
#include "Printer.h"
#include "PrinterPainterBackend.h"
#include "VbError.h"

#include <QDir>

const QString kPdfFilePrinterName = QStringLiteral("PDF-Datei");

PrinterInfo pdfFilePrinter() {
    return PrinterInfo{kPdfFilePrinterName, QStringLiteral("Datei"), QStringLiteral("PDF"), false};
}

PdfFileBackend::PdfFileBackend()
    : m_pdf(QPainterBackend::forPdf(QDir::homePath() + QStringLiteral("/x.pdf"))) {}

PdfFileBackend::~PdfFileBackend() = default;

double PdfFileBackend::resolution() const {
    return m_pdf->resolution();
}

QSizeF PdfFileBackend::printableSize(const PageSetup& setup) {
    return m_pdf->printableSize(setup);
}

QSizeF PdfFileBackend::textSize(const QString& line, const QFont& font) {
    return m_pdf->textSize(line, font);
}

void PdfFileBackend::begin(const PageSetup& setup) {
    FileDialogRequest request;
    request.title = QStringLiteral("Ausdruck als PDF-Datei speichern");
    request.initialDir = QDir::homePath();
    request.fileName = QStringLiteral("Ausdruck.pdf");
    request.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*");
    const std::optional<QString> path = dialogs().saveFile(request);
    if (!path || path->trimmed().isEmpty())
        throw VbError(32755, QStringLiteral("Ausdruck abgebrochen: keine PDF-Datei gewählt."));
    m_pdf = QPainterBackend::forPdf(*path);
    m_pdf->begin(setup);
}

void PdfFileBackend::newPage(const PageSetup& setup) {
    m_pdf->newPage(setup);
}

void PdfFileBackend::end() {
    m_pdf->end();
}

void PdfFileBackend::abort() {
    m_pdf->abort();
}

void PdfFileBackend::text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) {
    m_pdf->text(pos, text, font, color);
}

void PdfFileBackend::line(const QPointF& from, const QPointF& to, const QColor& color) {
    m_pdf->line(from, to, color);
}

void PdfFileBackend::rect(const QRectF& area, const QColor& color, bool filled) {
    m_pdf->rect(area, color, filled);
}

void PdfFileBackend::image(const QRectF& area, const QImage& image) {
    m_pdf->image(area, image);
}
