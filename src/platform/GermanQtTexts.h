#pragma once
// The toolkit's own texts in German: key names in menus ("Strg+O", not
// "Ctrl+O"), the buttons and labels of its standard dialogs and text-box
// context menus. Without the installed translation the English texts stay.
// Dates and numbers that the toolkit's own widgets show (the file and print
// dialogs, the calendar) follow German as well; the program's own formatting
// is German by itself and does not depend on either.
bool installGermanQtTexts();

// Before the application object exists: the toolkit reads the system's
// locale once, at start, and its file dialogs show dates and sizes in it.
// Its time and number parts become German, whatever the machine's are, until
// installGermanQtTexts (after the application object exists) gives the
// process back the machine's variables.
void germanQtLocaleEnvironment();
