#pragma once
// The field box that last had the focus (ActiveFieldIndex) and the text
// selected in it, as every command that works on "the selected text" reads
// them. The box keeps its selection while the menu bar has the keyboard
// (TextBox), so a command finds the same text whether its menu was opened by
// the mouse, by Alt and a letter or by its shortcut.
#include <QString>

class TextBox;

// nullptr while no box has had the focus since the file was shown (or the
// quick search took it over).
TextBox* ActiveFieldBox();
// The box's selected text, "" without a box or a selection.
QString ActiveFieldSelText();
