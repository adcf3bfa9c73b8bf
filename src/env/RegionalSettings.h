#pragma once
// The regional-settings check at start; its answer is kept in the family INI.
#include <QString>

#include <functional>

// What the regional-settings check looks at. The program formats numbers and
// dates in German itself, so on any machine these pass; tests put in others.
struct RegionalProbe {
    QString thirdWithPoint0;  // 1/3 with ".0"
    QString thousandGrouped;  // 1000 with "0,000"
    QString sampleNumber;     // 10000/3 with "#,##0.00"
    bool dateAccepted = true; // "31.12.1997" is a date
    QString dateWrittenBack;  // that date in the short date form
    QString todayShortDate;
};
RegionalProbe currentRegionalProbe();
// Tests install another probe; an empty function restores the program's own.
void setRegionalProbe(std::function<RegionalProbe()> probe);

// The warning text, "" when the settings suit; shows it (Ja/Nein) when
// showFlag is non-zero and LänderHinweis is not 0, and writes "0" on "Nein".
QString RegionalSettingsCheck(int showFlag);
