#pragma once
// Draws a list entry as columns at the tab stops: a list box shows each
// TAB-separated part at the next stop (in pixels; without stops every 32
// dialog units). However long a line, only the start of each part that its
// cell can show is measured and drawn.
#include <QFontMetrics>
#include <QList>
#include <QStyledItemDelegate>

class ListTabStopsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QList<int> stops;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Tab stops in dialog units (a quarter of the font's average character width
// each) as pixels.
QList<int> TabStopsInPixels(const QList<int>& dialogUnits, const QFontMetrics& metrics);
