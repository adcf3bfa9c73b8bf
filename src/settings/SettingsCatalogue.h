#pragma once
// The options of the settings dialog: the fixed entries of its lists and
// suggestions, and how a stored text becomes a control's state and back.
// The dialog reads and writes the INI files; this holds the rules only.
#include <QString>
#include <QStringList>

namespace setupcatalogue {

// Lists whose stored value is the chosen position.
QStringList caseEntries();          // AutoFormatUCase
QStringList doubleClickEntries();   // DblClickMode
QStringList officeEntries();        // OfficeVers
QStringList paymentEntries();       // Zahlungsformat (sorted)
QStringList remarksCursorEntries(); // PosBemAtChoose
// Lists whose stored value is the chosen entry's text (sorted).
QStringList countryEntries(); // KatalogStdLand
QStringList mailerEntries();  // MailerName
// Caption, 50 blanks and the two-character field code (SortAtClose).
QStringList sortAtEndEntries();
// "--- aus ---", then "HH Std MM Min" for 1 to 299 minutes (LogOutTimer).
QStringList autoLogOutEntries();
QString autoLogOutEntry(int minutes);
// "20" to "99" (ÜberweisungMaxLen).
QStringList bankLengthEntries();
// "0", "100" ... "10000" (WählhilfeZeit0..3).
QStringList waitEntries();

// Suggestions of the editable boxes.
QStringList payeeSuggestions();
QStringList purposeSuggestions(const QString& field10Caption);
QStringList dialAidSuggestions(int row);

// A flag: ticked when the leading number is not 0; DragDrop only when it is 1.
bool flagFromStored(const QString& stored);
bool dragDropFromStored(const QString& stored);
QString flagText(bool ticked);
// The position a stored number selects; -1 when it lies outside the list.
int indexFromStored(const QString& stored, int count);
// The entry whose last two characters are those of "   " + stored; else 0.
int sortAtCloseIndex(const QString& stored);
QString sortAtCloseCode(const QString& entry);
// 0 to 299 as stored, anything else 0 ("--- aus ---").
int autoLogOutIndex(const QString& stored);
// The stored length minus 20; -1 outside 20..99.
int bankLengthIndex(const QString& stored);
// The entry equal to the stored text ignoring case, else 0.
int textEntryIndex(const QStringList& entries, const QString& stored);

} // namespace setupcatalogue
