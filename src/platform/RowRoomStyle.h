#pragma once
// Rows of lists as high as the letters in them. The toolkit makes a list row
// as high as the font's line (ascent and descent) and clips what it draws to
// the row, but in the fonts shown the dots of Ä, Ö, Ü reach above the ascent:
// the row above cut them off. The program's style gives every list row the
// room its accented capitals and descenders need.
#include <QProxyStyle>

class QFontMetrics;

// How far the ink of accented capitals (above) or of descenders (below)
// reaches out of the font's line box, in pixels; 0 when it stays inside.
int LineInkOverhang(const QFontMetrics& metrics);
// The height of a grid row that shows one line of text in this font whole.
int TextRowHeight(const QFontMetrics& metrics);

class RowRoomStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

// The program's style: the platform's own with the rows above.
void RowRoomStyleInstall();
