#pragma once
// The printer "PDF-Datei", listed after the print system's queues so that a
// machine without a queue prints too: when a document starts, the save dialog
// asks for the file, and the document is written there as a PDF. In a print
// run the dialog asks at the run's first document only, and every document
// the run ends goes into that one file, each starting on a page of its own;
// the file is written when the run ends.
#include "PrinterBackend.h"

#include <memory>

struct PrinterInfo;
class QPainterBackend;

extern const QString kPdfFilePrinterName; // "PDF-Datei"
PrinterInfo pdfFilePrinter();

class PdfFileBackend : public PrintBackend {
public:
    PdfFileBackend();
    ~PdfFileBackend() override;

    double resolution() const override;
    QSizeF printableSize(const PageSetup& setup) override;
    QSizeF textSize(const QString& line, const QFont& font) override;
    // Asks for the file; a cancelled dialog throws VbError 32755, so nothing
    // is printed and the job knows it.
    void begin(const PageSetup& setup) override;
    void newPage(const PageSetup& setup) override;
    void end() override;
    void abort() override;
    void runBegin() override;
    void runEnd() override;
    void text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) override;
    void line(const QPointF& from, const QPointF& to, const QColor& color) override;
    void rect(const QRectF& area, const QColor& color, bool filled) override;
    void image(const QRectF& area, const QImage& image) override;

private:
    // Measures before the file is known, then writes the chosen file.
    std::unique_ptr<QPainterBackend> m_pdf;
    bool m_inRun = false;
    bool m_runHasFile = false;   // the run's file is chosen and begun
    bool m_runCancelled = false; // the run's dialog was cancelled: asked no more
};
