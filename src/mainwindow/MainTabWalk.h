#pragma once
// Tab and Shift+Tab over the boxes of the main window in the designed order,
// across the pages of the tab control: the box that comes next brings its
// page to the front instead of being passed over while its page is hidden.
#include <QWidget>

#include <vector>

class QTabWidget;

// `order` holds the editors of the boxes in keyboard order; each editor's
// parent is its text box.
void MainTabWalkInstall(QTabWidget& tabs, const std::vector<QWidget*>& order);
