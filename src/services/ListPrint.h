#pragma once
// Printing helpers of the printing windows, on the program's printer object:
// a list as paginated plain text with a header line per page, the program's
// footer line, the printer's fonts into a list, choosing a printer by name,
// and locking the active window's controls around a long job.
#include "common/ListControl.h"

#include <QString>

// Prints every item as one line (no wrapping) below a bold header on each
// page and ends the document. "&[Seite]", "&[Datum]" and "&[Zeit]" in the
// header are replaced (ignoring case). An empty font name prints in Arial, a
// size of 4 points or less in 10. Lines never run into the footer; an empty
// list prints nothing at all. Printer failures lose lines, never the job.
void ListPrint(const ListControl& list, const QString& header, const QString& fontName, double fontSize,
               double leftMarginCm);

// The footer text "Korvins-Verzalen <major> · Ausdruck vom dd.mm.yyyy".
QString PrintFooterText();
// Places the footer near the bottom of the current page at `left` (caller's
// unit) and prints it unless `withoutText` or the INI key Fusszeile is "0" or
// missing. Its font stays Arial 6, upright, afterwards.
void PrintFooter(double left, bool withoutText);
// Where PrintFooter puts the footer line (current scale).
double PrintFooterTop();

// Replaces the list's items by the printer's fonts; a message when there are none.
void ListPrinterFonts(ListControl& list);

// Makes the installed printer of that name (any case; the last of several)
// current; false when none is named so.
bool PrinterSelect(const QString& deviceName);
