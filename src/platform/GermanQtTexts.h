#pragma once
// The toolkit's own texts in German: key names in menus ("Strg+O", not
// "Ctrl+O"), the buttons and labels of its standard dialogs and text-box
// context menus. Without the installed translation the English texts stay.
bool installGermanQtTexts();
