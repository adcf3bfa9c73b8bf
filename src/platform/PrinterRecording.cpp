#include "PrinterRecording.h"

#include "PrinterFonts.h"
#include "PrinterPaper.h"

#include <QPageLayout>

RecordingBackend::RecordingBackend(double dpi, const QMarginsF& margins)
    : m_dpi(dpi), m_margins(margins), m_device(1, 1, QImage::Format_RGB32) {
    const int dotsPerMeter = qRound(dpi / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMeter);
    m_device.setDotsPerMeterY(dotsPerMeter);
}

QStringList RecordingBackend::texts(int page) const {
    QStringList out;
    for (const PrintOp& op : m_ops)
        if (op.kind == PrintOp::Text && (page == 0 || op.page == page)) out << op.text;
    return out;
}

QList<PrintOp> RecordingBackend::ops(PrintOp::Kind kind) const {
    QList<PrintOp> out;
    for (const PrintOp& op : m_ops)
        if (op.kind == kind) out << op;
    return out;
}

void RecordingBackend::clear() {
    m_ops.clear();
    m_page = 0;
    m_ended = 0;
}

QSizeF RecordingBackend::printableSize(const PageSetup& setup) {
    const QPageLayout layout(pageSizeOf(setup), qtOrientation(setup.orientation), QMarginsF());
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size() * kTwipsPerMm;
    return {paper.width() - m_margins.left() - m_margins.right(),
            paper.height() - m_margins.top() - m_margins.bottom()};
}

QSizeF RecordingBackend::textSize(const QString& line, const QFont& font) {
    return textSizeTwips(line, font, &m_device);
}

PrintOp& RecordingBackend::add(PrintOp::Kind kind) {
    PrintOp op;
    op.kind = kind;
    op.page = m_page;
    m_ops << op;
    return m_ops.last();
}

void RecordingBackend::begin(const PageSetup& setup) {
    m_page = 1;
    add(PrintOp::Begin).setup = setup;
}

void RecordingBackend::newPage(const PageSetup& setup) {
    ++m_page;
    add(PrintOp::NewPage).setup = setup;
}

void RecordingBackend::end() {
    add(PrintOp::End);
    ++m_ended;
}

void RecordingBackend::abort() {
    add(PrintOp::Abort);
}

void RecordingBackend::text(const QPointF& pos, const QString& text, const QFont& font, const QColor& color) {
    PrintOp& op = add(PrintOp::Text);
    op.text = text;
    op.pos = pos;
    op.size = textSize(text, font);
    op.font = font;
    op.color = color;
}

void RecordingBackend::line(const QPointF& from, const QPointF& to, const QColor& color) {
    PrintOp& op = add(PrintOp::Line);
    op.pos = from;
    op.to = to;
    op.color = color;
}

void RecordingBackend::rect(const QRectF& area, const QColor& color, bool filled) {
    PrintOp& op = add(filled ? PrintOp::FilledRect : PrintOp::Rect);
    op.pos = area.topLeft();
    op.size = area.size();
    op.color = color;
}

void RecordingBackend::image(const QRectF& area, const QImage& image) {
    PrintOp& op = add(PrintOp::Image);
    op.pos = area.topLeft();
    op.size = area.size();
    op.imageSize = image.size();
}
