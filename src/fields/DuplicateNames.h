#pragma once
// The duplicate-name warning: while a new address has no postal data yet, a
// surname and first name that another address of the file already holds are
// shown in "Name schon vorhanden", which can switch to that address.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

// The outcome for callers that fill the boxes themselves: at least 1 once the
// warning was shown, at least 2 once the user switched; never lowered here.
extern int DuplicateNameResult;

// TAB surname TAB first name TAB, lower-cased: the two fields side by side.
QString DuplicateNameKey(const QString& surname, const QString& firstName);
// The first line from `from` on (the current one aside) that holds the key,
// ignoring case; -1 when none does or `stop` says so (asked before the first
// line and every 64th after it).
int DuplicateNameFind(const QStringList& lines, const QString& key, int from, int current,
                      const std::function<bool()>& stop = {});
// The 36 values of a record line as the warning lists them: empty fields and
// fields of one blank as "-", everything else as stored.
std::array<QString, 36> DuplicateFieldValues(const QString& line);
// "Dieser Name ist bereits ... erstellt vor <d> und geändert vor <d>:" with the
// long durations since the two dates ("" for a text that is no date).
QString DuplicateAgeLabel(const QString& created, const QString& changed, const QDateTime& now);

// The check on leaving the surname box (field boxes of the open window).
void DuplicateNameCheck();
