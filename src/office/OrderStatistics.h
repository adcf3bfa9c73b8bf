#pragma once
// "Statistik aller Aufträge": one row per order line in the remarks of every
// address without a category, written TAB-separated to V-Statistik.txt in the
// temp folder and handed to the spreadsheet program of `xls`.
#include <QString>
#include <QStringList>

// The header line of V-Statistik.txt.
QString OrderStatisticsHeader();
// The rows of one address (its category, remarks with CR LF line breaks and
// salutation), each ending in "1" and a TAB; none for an address with a
// category. Splits through the shared token list.
QStringList OrderStatisticsRows(const QString& category, const QString& remarks, const QString& salutation);
// The rows of one record line.
QStringList OrderStatisticsRowsOfLine(const QString& recordLine);

// The menu command; runs over the record lines of `Liste` and leaves the
// current address and its boxes alone.
void mnuVertriebAuftragsStatistik_Click();
