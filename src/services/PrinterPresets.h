#pragma once
// The printer presets of the print dialog: one section of Korv_Prn.ini per
// print job, the value lists whose positions are millimetres, and the paper
// sizes that fill width and height from the margins.
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The name of the preset the print dialog loads next; every print job sets it.
extern QString PrinterPresetName;

extern const QString kPrinterIni;      // "Korv_Prn.ini"
extern const QString kStandardPrinter; // "*** Standard-Drucker ***"

// The centimetre values of the margin and size lists: from 0 on, 0.1 added in
// double precision while the sum stays at most 50 (0 ... 49.9, 500 values),
// as the presets users already have were stored against.
const std::vector<double>& PresetListValues();
// Left or top margin list for a printable extent in cm: the values below the
// extent less 3 cm, at least below 5 cm. Texts such as "1,5 cm".
QStringList MarginListTexts(double printableCm);
// Width or height list: "---", then the values above 0.
QStringList SizeListTexts();

// A stored list index as the dialog applies it: nullopt when the value is no
// index (the list keeps its selection), 0 when it lies past the last entry.
std::optional<int> PresetIndex(const QString& stored, int listCount);
// "Automatisch": the absolute numeric value is 1.
bool PresetAutomatic(const QString& stored);

// Paper-size buttons 0..2 (A4, A5, A6): width and height indexes from the
// margins, each at least 10 and at most the second-to-last index.
struct PaperFit {
    int width = 0;
    int height = 0;
};
PaperFit PaperSizeFit(int button, int marginX, int marginY, int widthListCount, int heightListCount);
