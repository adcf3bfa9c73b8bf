#pragma once
// The current record in the field boxes of the open window.

// Shows the current item of the record list in the field boxes, with its age
// texts and the status panels.
void Satz_Zerlegen();
// Joins the field boxes into the current item (a new last item when none is
// current) and marks the file changed; date mode 0 dates field 16 today.
void Satz_Zusammenfügen(int dateMode);
// Adds the shown record's index to the history of shown addresses (Ctrl+G
// walks back through it). Satz_Zerlegen does so unless ShownHistoryOff is set.
void ShownHistoryAdd();
// Takes what was typed into the field boxes over into the current record:
// joins them (dating the change today) when any box but the changed-on date
// differs from the record line, or when there is no current record and a box
// holds text. Nothing in read-only use or while a file is read in. Save, the
// moves through the list and the program end run it first, as the box that
// still has the focus has not been left yet.
void FieldBoxesTakeOver();
