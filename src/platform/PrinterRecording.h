#pragma once
// A print target for tests: keeps every operation the printer sends, with
// positions and sizes in twips, and measures text with the real fonts at a
// fixed resolution so that layouts come out as on paper.
#include "PrinterBackend.h"

#include <QImage>
#include <QList>
#include <QMarginsF>

struct PrintOp {
    enum Kind { Begin, Text, Line, Rect, FilledRect, Image, NewPage, End, Abort };
    Kind kind = Begin;
    int page = 0;    // 1 for the first page of a document
    QString text;    // Text
    QPointF pos;     // top left (Text, Rect, Image) or start (Line)
    QPointF to;      // end of a Line
    QSizeF size;     // measured text, rectangle or image area
    QFont font;      // Text
    QColor color;    // Text, Line, Rect
    QSize imageSize; // Image: the picture's own pixels
    PageSetup setup; // Begin, NewPage
};

class RecordingBackend : public PrintBackend {
public:
    // margins: unprintable border of the page in twips (a real printer's
    // hardware margins); none by default.
    explicit RecordingBackend(double dpi = 1200, const QMarginsF& margins = {});

    const QList<PrintOp>& ops() const { return m_ops; }
    // The texts drawn, in order, optionally of one page only.
    QStringList texts(int page = 0) const;
    QList<PrintOp> ops(PrintOp::Kind kind) const;
    // Documents ended and pages of the last document.
    int documentsEnded() const { return m_ended; }
    int pages() const { return m_page; }
    void clear();

    double resolution() const override { return m_dpi; }
    QSizeF printableSize(const PageSetup& setup) override;
    QSizeF textSize(const QString& line, const QFont& font) override;
    void begin(const PageSetup& setup) override;
    void newPage(const PageSetup& setup) override;
    void end() override;
    void abort() override;
    void text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) override;
    void line(const QPointF& from, const QPointF& to, const QColor& color) override;
    void rect(const QRectF& area, const QColor& color, bool filled) override;
    void image(const QRectF& area, const QImage& image) override;

private:
    PrintOp& add(PrintOp::Kind kind);

    double m_dpi;
    QMarginsF m_margins;
    QImage m_device; // for font metrics at m_dpi
    QList<PrintOp> m_ops;
    int m_page = 0;
    int m_ended = 0;
};
