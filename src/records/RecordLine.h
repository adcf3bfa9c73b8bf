#pragma once
// The record line: fields 0..35 each followed by a TAB, no quoting. A CR LF
// inside a field is stored as "°°", every other control character as a blank;
// an empty field 0 is stored as one blank. A line is split leniently: missing
// fields are empty, text after the 36th TAB is ignored.
#include "records/RecordsState.h"

#include <QString>

#include <array>

using RecordFieldArray = std::array<QString, FieldCount>;

// The 36 fields of a line, "°°" turned back into CR LF.
RecordFieldArray RecordLineSplit(const QString& line);
// One field of a line (0..35), "" for another number.
QString RecordLineField(const QString& line, int field);
// A field's text as it is stored: CR LF as "°°", codes 1..31 as blanks.
QString RecordFieldStored(const QString& text);
// The fields of one line for a job that reads a few of them on every line:
// the same texts as RecordLineSplit gives, each made only when asked for.
// The line must outlive the view.
class RecordLineView {
public:
    explicit RecordLineView(const QString& line);
    QString field(int field) const;

private:
    const QString& m_line;
    // Where each field starts and ends; a field past the line's end is empty.
    std::array<qsizetype, FieldCount> m_start{};
    std::array<qsizetype, FieldCount> m_end{};
};
// The line for 36 field texts.
QString RecordLineJoin(const RecordFieldArray& fields);
// The line with one field (0..35) set to `text`: the same as joining the split
// line with that field replaced, but a line already as it is stored keeps
// every other character without being split.
QString RecordLineFieldSet(const QString& line, int field, const QString& text);
// A line as it must stand in the file: a CR LF inside becomes "°°", a lone CR
// or LF a blank, so that one item is always one line.
QString RecordLineSafe(const QString& line);
// How many characters the remarks field may hold so that the line stays
// within 1024: 1023 minus the other fields with their separators; never below 0.
int RemarksBound(const RecordFieldArray& fields);

// Fills RecordFields from the line.
void RecordSplit(const QString& line);
// One field of the item at listIndex of Main's Liste; "" for a bad field or index.
QString RecordFieldGet(int field, int listIndex);
// The record list's columns: ten tab stops in dialog units.
void AddressListTabsSet();
