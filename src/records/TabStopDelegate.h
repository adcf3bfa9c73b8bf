#pragma once
// Draws a record line as columns at the tab stops, as a list box shows each
// TAB-separated part at the next stop. Used by every list of record lines.
#include <QFontMetrics>
#include <QList>
#include <QStyledItemDelegate>

class TabStopDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // In pixels; without any a list box stops every 32 dialog units.
    QList<int> stops;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Tab stops in dialog units (a quarter of the font's average character width
// each) as pixels.
QList<int> TabStopsInPixels(const QList<int>& dialogUnits, const QFontMetrics& metrics);
