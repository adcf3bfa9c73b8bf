#pragma once
// Sorting the record lines of an address list by one field: the sort field's
// key first, the other fields after it in field order (wrapping from 35 to 0)
// decide ties. The order itself is SortCollation's.
#include <QString>
#include <QStringList>

#include <optional>

enum class SortKeyKind { Text, Date, MonthDay, Number };

struct SortCriterion {
    int field = 0;
    SortKeyKind kind = SortKeyKind::Text;
};

// The sort field and key kind of a sort-menu index: 0 to 35 the field itself
// (15, 16 and 20 dates, 23 the index number), 91 the birthday by month and
// day. The separator (90) and every other index sort nothing.
std::optional<SortCriterion> SortCriterionFromIndex(int index);

// The key of one field value: dates "dd.mm.yyyy" become "yyyy.mm.dd", the
// birthday by month and day "mm.dd.yyyy", index numbers are right-aligned in
// 10 characters; texts stay as they are.
QString SortFieldKey(const QString& value, SortKeyKind kind);

// The key line of a record line: the key of the sort field, then the
// following fields, each followed by a TAB.
QString SortKeyLine(const QString& recordLine, const SortCriterion& criterion);

// A record line with exactly 36 fields, each followed by a TAB (missing fields
// empty, text after the 36th dropped). Lines already in that form come back
// as they are.
QString RecordLineNormalised(const QString& recordLine);

// The lines in sorted order, each in the normalised record form. Takes the
// list by value: a list the caller no longer shares is sorted without
// copying a line.
QStringList SortRecordLines(QStringList lines, const SortCriterion& criterion);
// The same, and `*tracked` (a row of `lines`, or -1) becomes the first row of
// the result that equals that line as it was, -1 when none does (a line that
// had to be brought into the record form equals none).
QStringList SortRecordLines(QStringList lines, const SortCriterion& criterion, int* tracked);
