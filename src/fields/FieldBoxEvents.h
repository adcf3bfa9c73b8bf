#pragma once
// What the field boxes of the address window do when they get and lose the
// focus: the box that last had it is remembered (the fill command and the
// enlarged editor work on it) and shows the focus background; leaving a box
// takes what was typed over into the record.
#include <functional>

class AddressWindow;

void Feld_GotFocus(int index);
void Feld_LostFocus(int index);
// Connects the focus events of the window's 36 boxes.
void FieldBoxEventsConnect(AddressWindow& window);
// In read-only use the focus goes to the window's search box: the window
// says how.
void FieldSearchBoxFocuserSet(std::function<void()> focuser);
