#pragma once
// The current record in the field boxes of the open window.

// Shows the current item of the record list in the field boxes, with its age
// texts and the status panels.
void Satz_Zerlegen();
// Joins the field boxes into the current item (a new last item when none is
// current) and marks the file changed; date mode 0 dates field 16 today.
void Satz_Zusammenfügen(int dateMode);
