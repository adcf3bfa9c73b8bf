#pragma once
// Figures about the program's own use in the program section of the family
// INI (Stat_Starts, Stat_StartFirst, Stat_StartLast, Stat_RunMinutes), and the
// two values each start sets once.
#include <QString>

// The VAT rate in percent: `MwSt` of [Allgemein] when above 0, else 19.
extern float VatRate;
// FileNameBadChars (common/FilePaths.h) is set here once per start.

void StartupStatistics();
void ExitStatistics();
// Mode 0 long, 1 short, 2 per day; "Sorry, aber keine Datengrundlage
// vorhanden." when nothing can be said.
QString UsageStatisticsText(int mode);
