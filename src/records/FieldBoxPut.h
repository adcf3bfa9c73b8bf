#pragma once
// Values put into the field boxes on the user's behalf: a date from the month
// sheet, a pick from a choice list or a catalogue, an editor's text, a
// character from the picker, a paste. Such a value counts as typed, so the
// next take-over stores it, and like typing it never makes a box longer than
// its length in the field table nor pushes the address past the line limit:
// what does not fit is cut off and the status bar says so, once per command.
// Showing a record (Satz_Zerlegen) sets the boxes directly instead. (A value
// put in place of another, like a whole field typed anew, is not cut.)
#include "records/RecordLine.h"

#include <QString>

// The longest record line with its separators.
constexpr int RecordLineLimit = 1024;

// Puts `text` into box `index` in place of its text, cut at the box's
// length. Text that continues the box's text is also cut where the line
// reaches the limit; any other goes in whole. Returns false when something
// was cut.
bool FieldBoxPut(int index, const QString& text);
// What FieldBoxPut makes of the box, done on the fields of a line: `text` is
// cut at the box's length, and when it continues the field's text also where
// the line reaches the limit. False when something was cut.
bool RecordFieldPut(RecordFieldArray& fields, int field, const QString& text);
// Puts `text` in place of the selection of box `index` (at the cursor when
// nothing is selected), leaving the cursor after it, as far as the box's
// length and the line limit allow. False when cut.
bool FieldBoxPutSelText(int index, const QString& text);

// FieldBoxPutSelText followed by the join that dates the address today, when
// the box changed: a text that adds nothing dates nothing.
bool FieldBoxInsertJoined(int index, const QString& text);

// How many characters the line of `fields` may still grow; negative when it
// is longer already.
int RecordLineRoom(const RecordFieldArray& fields);
// The line of the field boxes as they are now.
RecordFieldArray FieldBoxesFields();
// `added` as far as it fits into `room` characters (none when room <= 0).
QString TextCutToRoom(const QString& added, int room);
// The longest text box `field` takes when it holds `holds` characters: its
// length in the field table, or what it holds already when that is more.
int FieldBoxAllows(int field, int holds);
// `text` in place of `old` in box `field`, as far as the box takes it.
QString FieldTextWithinBox(int field, const QString& old, const QString& text);
// Appends `added` to field `field` of `fields` as far as the box's length
// and the line limit allow. Returns false when something was cut off.
bool RecordFieldAppendWithin(RecordFieldArray& fields, int field, const QString& added);
// Puts `value` into field `field` of `fields`, cutting off what would pass
// the box's length or make the line grow past the limit. Returns false when
// something was cut off.
bool RecordFieldPutWithin(RecordFieldArray& fields, int field, const QString& value);
// "Maximale Länge einer Adresse ist erreicht !!!" in the status bar, with the
// sound typing gives at the limit.
void AddressFullSay();
// The same for a value a command cut, said once however many it cuts, and
// again when the command is done (its join shows "Bereit").
void FieldBoxCutSay();
