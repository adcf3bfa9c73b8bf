#include "platform/RowRoomStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOption>

#include <algorithm>

int LineInkOverhang(const QFontMetrics& metrics) {
    const QRect above = metrics.tightBoundingRect(QStringLiteral("ÄÖÜÂÉÅ"));
    const QRect below = metrics.tightBoundingRect(QStringLiteral("gjpqyß"));
    return std::max({0, -(metrics.ascent() + above.top()), below.bottom() - metrics.descent()});
}

int TextRowHeight(const QFontMetrics& metrics) {
    // The text is centred in the row: the overhang is needed on both sides.
    return metrics.height() + 2 * LineInkOverhang(metrics) + 4;
}

QSize RowRoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
    QSize hint = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ItemViewItem && option) hint.rheight() += 2 * LineInkOverhang(option->fontMetrics);
    return hint;
}

void RowRoomStyleInstall() {
    QApplication::setStyle(new RowRoomStyle());
}
