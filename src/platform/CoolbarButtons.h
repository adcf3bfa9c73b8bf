#pragma once
// What a toolbar button is: its key, tooltip, picture name and drop-down entries.
#include <QString>

#include <vector>

struct ToolbarEntry {
    QString caption;
    QString key;
};

struct ToolbarButton {
    QString key; // empty for a separator
    QString toolTip;
    QString icon; // name of the drawn picture
    std::vector<ToolbarEntry> dropDown;
};
