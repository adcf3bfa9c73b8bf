#include "platform/ListTabStops.h"

#include <QApplication>
#include <QPainter>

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
    const QStringList parts = text.split(QLatin1Char('\t'));
    const QRect r = opt.rect.adjusted(2, 0, -2, 0);
    int x = r.left();
    const QFontMetrics fm(opt.font);
    // Without tab stops of its own a list box stops every 32 dialog units.
    QList<int> stops = this->stops;
    if (stops.isEmpty())
        for (int i = 1; i <= 40; ++i)
            stops << i * 8 * fm.averageCharWidth();
    for (int i = 0; i < parts.size() && x < r.right(); ++i) {
        int next = r.right();
        if (i < stops.size()) next = r.left() + stops.at(i);
        const QString shown = parts.at(i);
        if (!shown.isEmpty()) {
            const QRect cell(x, r.top(), std::max(0, (i < stops.size() ? next : r.right()) - x - 4),
                             r.height());
            painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                              fm.elidedText(shown, Qt::ElideRight, cell.width()));
        }
        if (i >= stops.size()) break;
        x = std::max(next, x);
    }
    painter->restore();
}

QList<int> TabStopsInPixels(const QList<int>& dialogUnits, const QFontMetrics& metrics) {
    QList<int> px;
    const double unit = metrics.averageCharWidth() / 4.0;
    for (int dlu : dialogUnits)
        px << int(dlu * unit + 0.5);
    return px;
}
