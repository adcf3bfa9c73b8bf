#pragma once
// The display switches of the program section that the field boxes and the
// catalogues read; the main window's display settings set them.
#include <QString>

extern QString CatalogCountry;
extern int TownFromPostcode;
extern int AutoFormatCaseMode;
extern int AutoFormatTrimOn;
// Field background colours, as colour values (system colours have the top bit).
extern int FieldBackColor;
extern int FieldFocusBackColor;
