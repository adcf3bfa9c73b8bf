#pragma once
// A grid's sort column and widths, kept in the family INI.
#include <QString>

class QTableView;

// --- Grid layout (ListLayout.cpp): <name>_SrtK, <name>_SrtO, <name>_Spalten ---
// The sort key is the 1-based column; the widths are pixels joined by ",".
void ListLayoutLoad(QTableView& grid, const QString& name);
void ListLayoutSave(const QTableView& grid, const QString& name);
// Widens every column that is narrower than its heading, sort symbol included,
// so that no caption is cut.
void ListColumnsFitHeadings(QTableView& grid);
