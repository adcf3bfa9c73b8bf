// Sort column, sort order and column widths of a list grid, kept in the
// program's section of the family INI.
#include "env/ListLayout.h"
#include "common/ListHelpers.h"

#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableView>

// Each entry falls back on its own: with none of the three stored, the grid shows column 0
// ascending and keeps its present widths.
void ListLayoutLoad(QTableView& grid, const QString& name) {
    const int key =
        int(Val(IniRead(QString(), QString(), name + QStringLiteral("_SrtK"), QStringLiteral("1"))));
    const int order =
        int(Val(IniRead(QString(), QString(), name + QStringLiteral("_SrtO"), QStringLiteral("0"))));
    QHeaderView* header = grid.horizontalHeader();
    // The stored key counts from 1, the header from 0: "3" marks section 2. A stored "0" gives -1,
    // for which Qt shows no sort indicator.
    header->setSortIndicator(key - 1, order == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    const QStringList widths = IniRead(QString(), QString(), name + QStringLiteral("_Spalten"), QString())
                                   .split(u',', Qt::SkipEmptyParts);
    // Stops at the shorter of the two, so a list saved with another number of columns still loads.
    for (int column = 0; column < widths.size() && column < header->count(); ++column) {
        const int width = int(Val(widths.at(column)));
        // A hidden section reports size 0 and is saved so; skipping it here keeps a zero from
        // collapsing a column.
        if (width > 0) header->resizeSection(column, width);
    }
}

void ListLayoutSave(const QTableView& grid, const QString& name) {
    const QHeaderView* header = grid.horizontalHeader();
    IniWrite(QString(), QString(), name + QStringLiteral("_SrtK"),
             QString::number(header->sortIndicatorSection() + 1));
    IniWrite(QString(), QString(), name + QStringLiteral("_SrtO"),
             QString::number(header->sortIndicatorOrder() == Qt::DescendingOrder ? 1 : 0));
    QStringList widths;
    // Runs over logical indexes, as loading does, so columns the user has moved keep their own
    // widths.
    for (int column = 0; column < header->count(); ++column)
        widths << QString::number(header->sectionSize(column));
    IniWrite(QString(), QString(), name + QStringLiteral("_Spalten"), widths.join(u','));
}

void ListColumnsFitHeadings(QTableView& grid) {
    QHeaderView* header = grid.horizontalHeader();
    for (int column = 0; column < header->count(); ++column) {
        const int needed = header->sectionSizeHint(column);
        if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
    }
}
