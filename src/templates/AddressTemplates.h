#pragma once
// Handing the current address to templates: the marked text of the last
// field box, the address placeholders and the general variables; and the
// choice of the person-sheet mask for the automatic sheet print.
#include <QString>

// Mask names without extension, ";"-separated, that the automatic sheet
// print of the list printing tries in order; empty keeps its current mask.
extern QString AutoSheetMasks;

// "{Markierung}" (any case) becomes the text selected in the field box that
// last had the focus, trimmed; then the placeholders of `recordLine` and the
// general variables are expanded.
QString TemplateFill(const QString& templateText, const QString& recordLine);

// Sets AutoSheetMasks to the first of the given names (";"-separated, then
// "Personenbogen") whose mask file exists in the data folder, with the name
// as the folder spells it; empty when none does. Returns it.
QString PersonSheetMaskChoose(const QString& maskNames);
