#pragma once
// Orders of the reseller ShareIt copied from its order list (TAB-separated
// rows) become new addresses; and the stock phrases that date a note into the
// remarks of the current address.
#include "records/RecordLine.h"

#include <QList>
#include <QString>

// The 36 field values of each row of the clipboard text. A row ends at CR,
// LF or CR LF and a column at TAB; a last row or column without its end
// does not count.
QList<RecordFieldArray> ResellerRowsParse(const QString& text);
// The remarks of a row after the payment states turned into "!!!" marks.
QString ResellerRemarksClean(const QString& remarks);

// "Aufträge von ShareIt aus ZA importieren".
void mnuImportShareit_Click();

// The note a stock phrase inserts: the date, the caption without "&", a blank.
QString StockPhraseNote(const QString& caption);
// mnuFloskel (0 to 2).
void mnuFloskel_Click(int index);
