#include "PrinterPdfFile.h"

#include "Dialogs.h"
#include "Printer.h"
#include "PrinterPainterBackend.h"
#include "VbError.h"

#include <QDir>

#include <utility>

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

namespace {

const QString kCancelled = QStringLiteral("Ausdruck abgebrochen: keine PDF-Datei gewählt.");

} // namespace

void PdfFileBackend::begin(const PageSetup& setup) {
    if (m_inRun && m_runHasFile) {
        // The run's next document: on a new page of the same file.
        m_pdf->newPage(setup);
        return;
    }
    if (m_inRun && m_runCancelled) throw VbError(32755, kCancelled);
    FileDialogRequest request;
    request.title = QStringLiteral("Ausdruck als PDF-Datei speichern");
    request.initialDir = QDir::homePath();
    request.fileName = QStringLiteral("Ausdruck.pdf");
    request.filter = QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*");
    const std::optional<QString> path = dialogs().saveFile(request);
    if (!path || path->trimmed().isEmpty()) {
        m_runCancelled = m_inRun;
        throw VbError(32755, kCancelled);
    }
    m_pdf = QPainterBackend::forPdf(*path);
    m_pdf->begin(setup);
    m_runHasFile = m_inRun;
}

void PdfFileBackend::newPage(const PageSetup& setup) {
    m_pdf->newPage(setup);
}

void PdfFileBackend::end() {
    if (m_runHasFile)
        m_pdf->keep();
    else
        m_pdf->end();
}

void PdfFileBackend::abort() {
    if (m_runHasFile)
        m_pdf->dropUnkept();
    else
        m_pdf->abort();
}

void PdfFileBackend::runBegin() {
    m_inRun = true;
    m_runHasFile = false;
    m_runCancelled = false;
}

void PdfFileBackend::runEnd() {
    const bool hasFile = std::exchange(m_runHasFile, false);
    m_inRun = false;
    m_runCancelled = false;
    if (!hasFile) return;
    // Only what the run's documents ended goes into the file; a run that
    // ended none leaves the file as it was.
    m_pdf->dropUnkept();
    if (m_pdf->anyKept())
        m_pdf->end();
    else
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
