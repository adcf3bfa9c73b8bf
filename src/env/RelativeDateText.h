#pragma once
// Relative date texts with the switch points of the family INI.
#include <QString>

// "heute", "vor 3 Tagen", "in 4,6 Wochen" ... for a distance in days; the switch
// points come from section Skalierung of the family INI on every call.
QString RelativeDateText(double days);
