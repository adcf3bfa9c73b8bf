#pragma once
// The form sheets of "DruckFormblätter.txt": one INI section per sheet, its
// style keys and its text items "text=X;Y;Text" (X and Y in millimetres from
// the printer margins' corner; a blank X or Y takes the item before's).
#include <QList>
#include <QString>
#include <QStringList>

// The file in the data folder.
QString FormSheetsPath();

// The non-empty lines of a section as the sheet reads them: at most 255, the
// first 254 and the last one.
QStringList FormSheetLines(const QString& sectionText);

struct FormSheetItem {
    double xMm = 0;
    double yMm = 0;
    QString text; // with its placeholders
};

// The items of the lines in file order, each with the position it prints at.
// A line is an item when it begins with "text=" (any case) and has more after
// it; one without a text prints nothing and leaves the position as it was.
QList<FormSheetItem> FormSheetItems(const QStringList& lines);

// "Fett": "Wahr", "True" or a number other than 0 (any case) is bold;
// "Falsch", "False", 0 and every other text regular.
bool FormSheetBold(const QString& value);
// "Größe" in points as a German number; a text that is none gives 11.
double FormSheetFontSize(const QString& value);

struct FormSheetStyle {
    QString font;
    bool bold = false;
    qint32 colour = 0;
    double size = 11;
    QString hint; // formatted; one character or less shows none
};
// The style keys of the sheet's section; a key missing or empty gets its
// default written into the section.
FormSheetStyle FormSheetStyleRead(const QString& sheet);
