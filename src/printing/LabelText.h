#pragma once
// What a label shows of an address, and how the position lists of the label
// tab move one cell on or back.
#include <QString>

class MaskFill;

// The mask applied to the record line, blanks and line breaks trimmed, each
// run of three line breaks (from the left, one pass) made two. Steps that
// fail are skipped.
QString LabelTextOf(const QString& maskName, const QString& recordLine);
// The same with a mask taken once for a whole label run.
QString LabelTextOf(const MaskFill& fill, const QString& recordLine);

// A cell of the position lists, indexes from 0.
struct LabelPosition {
    int row = 0;
    int column = 0;
};
// +1: the next cell, past the last one the first. -1: the cell before, the
// first one staying the first (no wrap to the end of the sheet).
LabelPosition LabelPositionStep(LabelPosition at, int rows, int columns, int direction);
