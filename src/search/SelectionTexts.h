#pragma once
// The texts a selection run shows, German on any locale.
#include <QString>

// "1.234 Adressen selektiert... 12,5%... <title>"; with no address the share is 0,0.
QString SelectionCountText(int selected, int all, const QString& title);
// The info item: "1.234 Adressen selektiert = 12,5%".
QString SelectionInfoText(int selected, int all);
// "Selektion läuft ... 33%" for item k of all.
QString SelectionProgressText(int k, int all);
