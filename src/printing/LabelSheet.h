#pragma once
// Label sheets: the label types of "Etiketten.txt" in the data folder (one
// section each, lengths in whole millimetres), the cell of a row and column,
// the printing of one label into its cell, and the next free cell of each
// type, kept in the file so that a partly used sheet can be used up later.
#include "env/ini/IniSyncAtEnd.h"

#include <QString>

class Printer;

// The data folder's "Etiketten.txt".
QString LabelFilePath();

// While it lives, a label run of the type stores each next free cell over the
// old one in the file itself, as a newsletter run stores its position: every
// reader sees it at once and it survives a killed program; the file is synced
// to the disk about every two seconds and when the run ends, instead of once
// per label.
class LabelRunPositions {
public:
    explicit LabelRunPositions(const QString& type);

private:
    IniSyncAtEnd m_sync;
};

// The text rectangle of the cell at row r, column c (both from 1), offsets
// added last; millimetres from the printable area's top left corner.
struct LabelCell {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};
struct LabelGeometry {
    double marginLeft = 0;
    double marginTop = 0;
    double pitchX = 30;
    double pitchY = 20;
    double width = 30;
    double height = 20;
};
LabelCell LabelCellOf(const LabelGeometry& g, int row, int column, double offsetX, double offsetY);

// Choosing a type in the window: the pitches, sizes and counts are completed
// in the file, and what the window shows of the type comes back.
struct LabelTypeView {
    int rows = 1;    // "Eti pro Spalte"
    int columns = 1; // "Eti pro Zeile"
    int row = 1;     // the stored next free cell
    int column = 1;
    QString info; // the description with size and counts, lines broken
};
LabelTypeView LabelTypeChoose(const QString& type);

// Why labels of the type cannot be printed, as a German message; empty when
// they can. Without the file or a type there is nothing to print on; a type
// with several columns and a horizontal pitch below 1, or several rows and a
// vertical pitch below 1 (the 0 that choosing an incomplete type writes),
// would print every label into the same place.
QString LabelTypeRefusal(const QString& type);

// Prints one label (the printer in millimetres) at row and column, a row or
// column below 1 taking the stored next free cell. A full sheet ends the
// print document. With advance the next free cell is stored.
void LabelPrintAt(Printer& printer, const QString& type, int row, int column, const QString& text,
                  double offsetX, double offsetY, const bool& advance);
