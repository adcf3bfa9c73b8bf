/*
 * Paints small pictures with QPainter and picks the seasonal one for a date. The three picture
 * functions share canvas, which hands a prepared painter to a drawing callback and returns the
 * finished pixmap. The choice starts from the dates that are the same in every year and then lets
 * a table of movable dates override it. The picture numbers link both halves: what
 * SeasonalPictureIndex returns is a case of drawSeasonal, or -1 for a day without a picture.
 */
#include "env/SplashPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Dates that move from year to year. The four season fields name single days, while easterFirst to
// easterLast is a span with both ends included.
struct YearDates {
    int year;
    QDate spring, summer, autumn, winter, easterFirst, easterLast;
};

// The index is not checked, so it must lie in 0 to kRows - 1.
const YearDates& row(int i) {
    static const YearDates table[] = {
        {2015, {2015, 3, 20}, {2015, 6, 21}, {2015, 9, 23}, {2015, 12, 22}, {2015, 4, 5}, {2015, 4, 6}},
        {2016, {2016, 3, 20}, {2016, 6, 21}, {2016, 9, 22}, {2016, 12, 21}, {2016, 3, 27}, {2016, 3, 28}},
        {2017, {2017, 3, 20}, {2017, 6, 21}, {2017, 9, 22}, {2017, 12, 21}, {2017, 4, 16}, {2017, 4, 19}},
        {2018, {2018, 3, 20}, {2018, 6, 21}, {2018, 9, 23}, {2018, 12, 21}, {2018, 4, 1}, {2018, 4, 2}},
        {2019, {2019, 3, 20}, {2019, 6, 21}, {2019, 9, 23}, {2019, 12, 22}, {2019, 4, 21}, {2019, 4, 22}},
        {2020, {2020, 3, 20}, {2020, 6, 20}, {2020, 9, 22}, {2020, 12, 21}, {2020, 4, 12}, {2020, 4, 13}},
        {2021, {2021, 3, 20}, {2021, 6, 21}, {2021, 9, 22}, {2021, 12, 21}, {2021, 4, 4}, {2021, 4, 5}},
        {2022, {2022, 3, 20}, {2022, 6, 21}, {2022, 9, 23}, {2022, 12, 21}, {2022, 4, 17}, {2022, 4, 18}},
    };
    return table[i];
}
// Has to equal the number of rows in the table: a larger value reads past its end, a smaller one
// leaves the last years out.
constexpr int kRows = 8;

// The order of the tests decides overlaps. 6 December 2020 was a Sunday, yet it gives 1, because
// its own test comes before the one for Sundays.
int fixedDatePicture(const QDate& d) {
    const int m = d.month(), day = d.day();
    if (m == 1 && day == 1) return 7;
    if (m == 12 && day == 6) return 1;
    if (m == 11 && day == 29) return 8;
    if (m == 10 && day == 31) return 10;
    if (m == 12 && day <= 23) return d.dayOfWeek() == Qt::Sunday ? 6 : -1;
    // Days up to the 23rd have returned above, so this covers the 24th to the 26th only.
    if (m == 12 && day <= 26) return 0;
    if (m == 12 && day == 31) return 7;
    return -1;
}

QPixmap canvas(int w, int h, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(w, h);
    // A new pixmap has undefined content; the fill also keeps the area around the drawing
    // see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return pixmap;
}

// Coordinates assume the 32 x 32 canvas. Later shapes cover earlier ones, so the order of the
// calls matters. Shapes are filled without an outline unless a case sets a pen, and an unknown
// index draws nothing, which leaves the picture transparent.
void drawSeasonal(QPainter& p, int index) {
    const QColor red(200, 30, 30), green(40, 140, 50), brown(120, 80, 40), white(250, 250, 250);
    p.setPen(Qt::NoPen);
    switch (index) {
    case 0: // Father Christmas: red hat, face, white beard
        p.setBrush(red);
        p.drawPolygon(QPolygon({{6, 14}, {26, 14}, {18, 2}}));
        p.setBrush(QColor(250, 210, 180));
        p.drawEllipse(9, 13, 14, 10);
        p.setBrush(white);
        p.drawEllipse(7, 19, 18, 12);
        p.drawEllipse(16, 0, 5, 5);
        break;
    case 1: // stocking
        p.setBrush(red);
        p.drawRect(11, 4, 10, 18);
        p.drawRoundedRect(6, 18, 15, 10, 5, 5);
        p.setBrush(white);
        p.drawRect(10, 2, 12, 5);
        break;
    case 2: // spring tree in leaf
        p.setBrush(brown);
        p.drawRect(14, 18, 4, 13);
        p.setBrush(QColor(120, 200, 80));
        p.drawEllipse(5, 3, 22, 19);
        break;
    case 3: // sun
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(9, 9, 14, 14);
        p.setPen(QPen(QColor(255, 170, 0), 2));
        // Eight rays, 45 degrees apart. Each runs from 9 to 14 units off the centre, outside the
        // disc's radius of 7. For i = 2 the turn is 90 degrees and the ray goes from (7, 16) to
        // (2, 16). Without save and restore the shifts and turns would add up.
        for (int i = 0; i < 8; ++i) {
            p.save();
            p.translate(16, 16);
            p.rotate(45 * i);
            p.drawLine(0, 9, 0, 14);
            p.restore();
        }
        break;
    case 4: // umbrella
        p.setBrush(QColor(60, 90, 200));
        // Qt counts these angles in sixteenths of a degree, anticlockwise from three o'clock: 0
        // with a span of 2880 is the upper half. Its flat edge lies at y = 15, where the stick
        // begins.
        p.drawPie(3, 4, 26, 22, 0, 180 * 16);
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(16, 15, 16, 27);
        // Starting at 180 degrees instead gives the lower half, the hook of the handle.
        p.drawArc(16, 24, 6, 6, 180 * 16, 180 * 16);
        break;
    case 5: // snowman
        p.setBrush(white);
        p.setPen(QPen(QColor(150, 150, 170), 1));
        p.drawEllipse(8, 15, 16, 16);
        p.drawEllipse(11, 5, 10, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(10, 2, 12, 3);
        p.drawRect(12, 0, 8, 3);
        break;
    case 6: // Advent candle
        p.setBrush(red);
        p.drawRect(12, 12, 8, 18);
        p.setBrush(QColor(255, 190, 0));
        p.drawEllipse(13, 3, 6, 9);
        p.setBrush(green);
        p.drawEllipse(4, 26, 24, 6);
        break;
    case 7: // New Year: bottle and two glasses
        p.setBrush(green);
        p.drawRoundedRect(4, 10, 8, 20, 2, 2);
        p.drawRect(6, 3, 4, 8);
        p.setBrush(QColor(230, 200, 90));
        p.drawPolygon(QPolygon({{15, 8}, {21, 8}, {18, 18}}));
        p.drawPolygon(QPolygon({{23, 8}, {29, 8}, {26, 18}}));
        p.setBrush(Qt::gray);
        p.drawRect(17, 18, 2, 10);
        p.drawRect(25, 18, 2, 10);
        break;
    case 8: // birthday cake
        p.setBrush(QColor(240, 170, 200));
        p.drawRect(5, 16, 22, 13);
        p.setBrush(white);
        p.drawRect(5, 14, 22, 4);
        p.setBrush(QColor(80, 120, 220));
        // The candles reach from y = 6 to 14, the top of the white layer.
        for (int x : {9, 15, 21})
            p.drawRect(x, 6, 2, 8);
        break;
    case 9: // Easter hare
        p.setBrush(QColor(170, 130, 90));
        p.drawEllipse(8, 14, 18, 15);
        p.drawEllipse(6, 10, 10, 9);
        p.drawEllipse(7, 0, 3, 12);
        p.drawEllipse(11, 0, 3, 12);
        break;
    case 10: // pumpkin lantern
        p.setBrush(QColor(240, 120, 20));
        p.drawEllipse(3, 8, 26, 22);
        p.setBrush(green);
        p.drawRect(14, 3, 4, 6);
        p.setBrush(QColor(60, 30, 0));
        p.drawPolygon(QPolygon({{9, 15}, {13, 15}, {11, 11}}));
        p.drawPolygon(QPolygon({{19, 15}, {23, 15}, {21, 11}}));
        p.drawRect(10, 21, 12, 3);
        break;
    default:
        break;
    }
}

} // namespace

// A table date replaces the fixed choice: 22 December 2019 was a Sunday, so it starts as 6 and
// ends as 5. For a year without a row the fixed choice stands.
int SeasonalPictureIndex(const QDate& day) {
    int picture = fixedDatePicture(day);
    for (int i = 0; i < kRows; ++i) {
        const YearDates& y = row(i);
        if (y.year != day.year()) continue;
        if (day == y.spring)
            picture = 2;
        else if (day == y.summer)
            picture = 3;
        else if (day == y.autumn)
            picture = 4;
        else if (day == y.winter)
            picture = 5;
        else if (day >= y.easterFirst && day <= y.easterLast)
            picture = 9;
    }
    return picture;
}

QPixmap EmblemPicture() {
    return canvas(98, 109, [](QPainter& p) {
        // A shield with the letter V: the program's own mark.
        QPainterPath shield;
        shield.moveTo(4, 4);
        shield.lineTo(94, 4);
        shield.lineTo(94, 60);
        shield.quadTo(94, 92, 49, 105);
        shield.quadTo(4, 92, 4, 60);
        shield.closeSubpath();
        p.setPen(QPen(QColor(102, 102, 102), 3));
        p.setBrush(QColor(255, 153, 51));
        p.drawPath(shield);
        // One polyline with a round join keeps the foot of the letter smooth.
        p.setPen(QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygon({{26, 24}, {49, 80}, {72, 24}}));
    });
}

QPixmap SeasonalPicture(int index) {
    return canvas(32, 32, [index](QPainter& p) { drawSeasonal(p, index); });
}

QPixmap SparklePicture() {
    return canvas(32, 32, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 230, 80));
        // The eight corners alternate between tips on the canvas edge and inner points near the
        // centre, which makes a four-pointed star.
        p.drawPolygon(
            QPolygon({{16, 0}, {19, 13}, {32, 16}, {19, 19}, {16, 32}, {13, 19}, {0, 16}, {13, 13}}));
        p.setBrush(Qt::white);
        p.drawEllipse(13, 13, 6, 6);
    });
}
