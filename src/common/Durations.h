#pragma once
// A number of seconds as German text.
#include <QString>

// A short reading in the largest sensible unit ("90 Sek", "3,5 Std", "2 Tage").
// Style 1 is short, any other long. The seconds are replaced by their absolute
// value, rounded to whole seconds (halves to even) below 2147483000.
QString DurationText(double& seconds, int style);
QString DurationText(const double& seconds, int style);
// The duration laid out in a clock or unit style ("HH:MM:SS", "H:MM",
// "HH Std MM Min", "H,HH", ...); an unknown style text gives "HH:MM:SS".
QString DurationFormat(double seconds, const QString& style);
