#pragma once
// Search and replace in chosen fields of record lines, without a window.
// Without the case option every occurrence is found ignoring case; with it,
// only occurrences in exactly the typed case are replaced, and only fields
// holding one count. A record the replacement would make longer than a record
// line may be stays as it was.
#include "records/RecordLine.h"

#include <QDate>
#include <QString>

#include <array>

struct ReplaceOptions {
    QString search;
    QString replacement;
    bool matchCase = false;
    bool stampDate = false; // changed-on date (16) set to `today` in a changed record
    QDate today;
    std::array<bool, FieldCount> fields{}; // the chosen fields
};

struct ReplaceOutcome {
    QString line;          // the new line (the old one when nothing changed or it is too long)
    int changedFields = 0; // fields in which something was replaced
    bool tooLong = false;  // changes left out: the line would pass the limit
};

// The longest record line, with its last TAB.
constexpr int kRecordLineLimit = 1024;

ReplaceOutcome ReplaceInRecord(const QString& line, const ReplaceOptions& options);

// The order a run visits the records in: after the current one to the end,
// then from the first, the current one last; all in order with none current.
std::vector<int> ReplaceVisitOrder(int count, int current);

// "3 Texte in 2 Adressen ersetzt.~~50% erledigt." (and the records left out
// for their length), in the "~" markup.
QString ReplaceProgressText(int fields, int records, int tooLong, int visited, int count);
