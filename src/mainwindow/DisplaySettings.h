#pragma once
// The look and part of the field behaviour of the main window as user
// settings in the program section of the family INI: fonts of the field
// boxes, the remarks box and the two printed lists, the field background
// colours, capitalisation and trimming, the town from the postcode, the
// catalogue country, drag and drop, and the window's size and place.
#include "env/DisplayValues.h"

#include <QString>

void DisplaySettingsApply();
// Writes fonts, the field background and the window's place; nothing in
// read-only use.
void DisplaySettingsSave();
