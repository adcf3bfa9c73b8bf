#pragma once
// The splash's pictures, drawn here rather than loaded: the emblem, the
// eleven seasonal pictures and the sparkle, and which picture a day shows.
#include <QDate>
#include <QPixmap>

// 0 Father Christmas, 1 stocking, 2 spring, 3 summer, 4 autumn, 5 winter,
// 6 Advent candle, 7 New Year, 8 birthday, 9 Easter, 10 Halloween; -1 none.
int SeasonalPictureIndex(const QDate& day);

QPixmap EmblemPicture();            // 98 x 109
QPixmap SeasonalPicture(int index); // 32 x 32
QPixmap SparklePicture();           // 32 x 32
