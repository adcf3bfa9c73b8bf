#pragma once
// The main window's menu tree as data: one row per menu control in the order
// of the form. The builder turns it into a QMenuBar; tests read it to check
// captions and shortcuts without building widgets.
#include <QString>

#include <vector>

struct MenuEntrySpec {
    QString name;
    int index = -1;      // -1: no control array
    int level = 1;       // 1 = menu of the menu bar, 2 to 4 nested
    QString caption;     // "-" is a separator line
    QString shortcut;    // portable key text ("Ctrl+O", "Shift+F7"), empty for none
    bool hidden = false; // invisible at design
    bool isSeparator() const { return caption == u"-"; }
};

// The whole tree; `level` gives the nesting, as the form lists it.
const std::vector<MenuEntrySpec>& MainMenuTable();
