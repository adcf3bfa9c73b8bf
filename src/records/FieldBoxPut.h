#pragma once
// Values put into the field boxes on the user's behalf: a date from the month
// sheet, a pick from a choice list or a catalogue, an editor's text, a
// character from the picker, a paste. Such a value counts as typed, so the
// next take-over stores it, and like typing it never pushes the address past
// the line limit: what does not fit is cut off and the status bar says so.
// Showing a record (Satz_Zerlegen) sets the boxes directly instead. (A value
// put in place of another, like a whole field typed anew, is not cut.)
#include "records/RecordLine.h"

#include <QString>

// The longest record line with its separators.
constexpr int RecordLineLimit = 1024;

// Puts `text` into box `index` in place of its text. Text that continues the
// box's text is cut where the line reaches the limit; any other goes in
// whole. Returns false when something was cut.
bool FieldBoxPut(int index, const QString& text);
// What FieldBoxPut makes of the box, done on the fields of a line: `text`
// that continues the field's text is cut where the line reaches the limit,
// any other goes in whole. False when something was cut.
bool RecordFieldPut(RecordFieldArray& fields, int field, const QString& text);
// Puts `text` in place of the selection of box `index` (at the cursor when
// nothing is selected), leaving the cursor after it. False when cut.
bool FieldBoxPutSelText(int index, const QString& text);

// How many characters the line of `fields` may still grow; negative when it
// is longer already.
int RecordLineRoom(const RecordFieldArray& fields);
// The line of the field boxes as they are now.
RecordFieldArray FieldBoxesFields();
// `added` as far as it fits into `room` characters (none when room <= 0).
QString TextCutToRoom(const QString& added, int room);
// Appends `added` to field `field` of `fields` as far as the line limit
// allows. Returns false when something was cut off.
bool RecordFieldAppendWithin(RecordFieldArray& fields, int field, const QString& added);
// Puts `value` into field `field` of `fields`, cutting off what would make
// the line grow past the limit. Returns false when something was cut off.
bool RecordFieldPutWithin(RecordFieldArray& fields, int field, const QString& value);
// "Maximale Länge einer Adresse ist erreicht !!!" in the status bar, with the
// sound typing gives at the limit.
void AddressFullSay();
