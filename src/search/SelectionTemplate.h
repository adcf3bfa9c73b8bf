#pragma once
// Selection templates (*.sel): the criteria of the selection window as an INI
// file, section [ID] naming the format and the writing version, section
// [Preset] the values. Written and read only through the INI layer, so its
// rules hold (values trimmed, line breaks as "**", a name without a
// three-letter extension gets ".ini").
#include "search/SelectionCriteria.h"

#include <QString>

// Writes every key in the order of the format.
void SelectionTemplateWrite(const QString& path, const SelectionCriteria& criteria);
// Reads a template over cleared criteria: a missing file or key reads as its
// default, and a value the window cannot show (a list position outside 0..36,
// a check box value outside 0..2) is left at its default. `diversesDefault`
// is the interval text the box holds.
SelectionCriteria SelectionTemplateRead(const QString& path, const QString& diversesDefault = {});

// The template of the last run, in the data folder.
QString SelectionLastTemplatePath();
