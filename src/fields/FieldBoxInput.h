#pragma once
// What the field boxes do with keys, double clicks, mouse buttons and drops.
// Key codes are the character codes of the typed keys (4 Ctrl+D, 21 Ctrl+U,
// 28 Ctrl+\, 13 Enter) and the key codes 13, 38 and 40; Shift arguments are the
// bit set 1 Shift, 2 Ctrl, 4 Alt.
#include <QString>
#include <QStringList>

class AddressWindow;
class QMimeData;

void Feld_Change(int index);
void Feld_KeyDown(int index, int& keyCode, int shift);
void Feld_KeyPress(int index, int& keyAscii);
void Feld_KeyUp(int index, int keyCode, int shift);
void Feld_DblClick(int index);
void Feld_MouseUp(int index, int button, int shift);
// What a drop brings: dropped text and a list of local files.
struct FieldDrop {
    QString text;
    QStringList files;
};
FieldDrop FieldDropOf(const QMimeData& data);
void Feld_OLEDragDrop(int index, const FieldDrop& drop, int shift);
void Bezeichnung1_DblClick(int index);

// The double-click mode's choice for a box: 1 the field action, else the list.
int DblClickChoice(int index, const QString& text, const QString& setting, bool shiftDown);

// Connects the keys, mouse and drops of the window's 36 boxes and captions.
void FieldBoxInputConnect(AddressWindow& window);
