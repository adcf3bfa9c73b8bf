#pragma once
// State of the open address file and its current record that many
// subsystems read. Flags follow the forms' convention: -1 true, 0 false.
#include "env/RunState.h"
#include "records/AddressFields.h"
#include "records/DataFilePath.h"

#include <QString>

#include <array>

// The title of the open file (shown in the caption, written as the title line)
// and -1 while the record list holds unsaved changes.
extern QString DataFileTitle;
extern int DataModified;

// The separator of a record line (TAB) and the fields of the last RecordSplit.
extern QString FieldSeparator;
extern std::array<QString, FieldCount> RecordFields;
// The field number shown at each position of a field list (the general export):
// the window sets it at start; the default order serves until then.
extern const std::array<int, FieldCount> FieldDisplayOrderDefault;
extern std::array<int, FieldCount> FieldDisplayOrder;

// The field box that last had the focus; ActiveFieldValid -1 once one had.
extern int ActiveFieldIndex;
extern int ActiveFieldValid;
// The field whose context menu is open, -1 when none.
extern int PopupFieldIndex;
// Set by the selection form while it marks rows: the list click shows nothing.
extern int SelectionRunning;
// The next delete asks no question (cut, merging two addresses).
extern int DeleteWithoutQuestion;
// Long jobs over the list switch photo loading off while they run.
extern int PhotoLoadingOff;
// A scan that shows the addresses it passes keeps them out of the history of
// shown addresses while it runs, and adds the one it ends on once.
extern int ShownHistoryOff;
// -1 once the user edited a field box since the boxes last showed the record.
extern int FieldBoxesEdited;
// The last key typed in the main window; 27 stops a long loop.
extern int LastKeyAscii;

// One of the flags above switched on (-1) while a job or loop runs, and off
// (0) again when its scope ends, however it ends.
class FlagOn {
public:
    explicit FlagOn(int& flag) : m_flag(flag) { m_flag = -1; }
    ~FlagOn() { m_flag = 0; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;

private:
    int& m_flag;
};
