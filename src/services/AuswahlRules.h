#pragma once
// What the pick dialog computes without a window: the size that fits its
// entries, the places of its controls on a resize, the pattern made from the
// user's answer, and the entry text the caller reads back. All lengths in twips.
#include <QRect>
#include <QString>

struct AuswahlContent {
    int entries = 0;
    double textHeight = 0; // of one entry
    double widestText = 0; // the widest entry
    double listLeft = 120;
    double screenHeight = 0;
};

// (entries + 2) × text height + 1545 high, the widest entry + twice the
// list's left offset wide; at most 11000 wide and the screen height − 1466
// high, then at least 5000 each (the minimum wins).
QSize AuswahlContentSize(const AuswahlContent& content);

struct AuswahlPlaces {
    QRect liste;
    QRect befOk;
    QRect befAbbruch;
    QRect bezInfo;
};

// The places after a resize to the inner width and height: a width up to
// 2800 and a height up to 1800 leave their dimension as it was.
AuswahlPlaces AuswahlLayout(const AuswahlPlaces& places, int innerWidth, int innerHeight);

// The answer of "suchen nach...": trimmed and lower-cased, with one "*" at
// either end in place of any run of them; "" when nothing is left to look for.
QString AuswahlPatternFromAnswer(const QString& answer);

// An entry as the caller reads it after the dialog closed: its text before the
// first TAB.
QString AuswahlEntryCut(const QString& entry);

// The info line of multiple choice.
QString AuswahlChosenText(int count);
