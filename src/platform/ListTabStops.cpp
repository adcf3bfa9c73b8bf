#include "platform/ListTabStops.h"

#include <QApplication>
#include <QPainter>

namespace {

// A list line may hold a field of megabytes (a file from elsewhere): Qt lays
// out every character it is asked to measure, so only as much as the widest
// cell can show of ordinary characters is handed to it.
constexpr qsizetype kShownCharacters = 1024;

// The start of `part` that the cell can show, with "…" where it is cut.
QString cellText(QStringView part, const QFontMetrics& fm, int width) {
    if (part.size() <= kShownCharacters) return fm.elidedText(part.toString(), Qt::ElideRight, width);
    const QString shown = fm.elidedText(part.left(kShownCharacters).toString(), Qt::ElideRight, width);
    // Characters without width (NUL bytes) fit any cell: the cut still shows.
    if (shown.size() < kShownCharacters) return shown;
    return fm.elidedText(shown + QChar(0x2026), Qt::ElideRight, width);
}

} // namespace

void ListTabStopsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    painter->save();
    painter->setPen(
        opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = opt.rect.adjusted(2, 0, -2, 0);
    int x = r.left();
    const QFontMetrics fm(opt.font);
    // Without tab stops of its own a list box stops every 32 dialog units.
    QList<int> stops = this->stops;
    if (stops.isEmpty())
        for (int i = 1; i <= 40; ++i)
            stops << i * 8 * fm.averageCharWidth();
    // The parts between the TABs, looked at only as far as the row shows them.
    qsizetype start = 0;
    for (int i = 0; start <= text.size() && x < r.right(); ++i) {
        qsizetype end = text.indexOf(QLatin1Char('\t'), start);
        if (end < 0) end = text.size();
        int next = r.right();
        if (i < stops.size()) next = r.left() + stops.at(i);
        const QStringView shown = QStringView(text).sliced(start, end - start);
        if (!shown.isEmpty()) {
            const QRect cell(x, r.top(), std::max(0, (i < stops.size() ? next : r.right()) - x - 4),
                             r.height());
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft, cellText(shown, fm, cell.width()));
        }
        if (i >= stops.size()) break;
        x = std::max(next, x);
        start = end + 1;
    }
    painter->restore();
}

QSize ListTabStopsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // The height is what counts (the list does not scroll sideways); the
    // text is measured no further than a row could show it.
    if (opt.text.size() > kShownCharacters) opt.text.truncate(kShownCharacters);
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), w);
}

QList<int> TabStopsInPixels(const QList<int>& dialogUnits, const QFontMetrics& metrics) {
    QList<int> px;
    const double unit = metrics.averageCharWidth() / 4.0;
    for (int dlu : dialogUnits)
        px << int(dlu * unit + 0.5);
    return px;
}
