#pragma once
// Small questions about the environment the program runs in.
#include <QDate>
#include <QString>

#include <functional>

// True only in a development build (VERZALEN_DEVELOPMENT_RUN), where
// procedures let errors stop at the failing statement; decided once per run.
bool IsInDevelopmentEnvironment();

// The year and month this version was made (VERZALEN_VERSION_DATE "yyyy-mm",
// else the build date). Its year and month are the major and minor version.
QDate ProgramVersionDate();
int ProgramVersionMajor();
int ProgramVersionMinor();

// Age of the running version in years, counted in whole months since its
// version month; never below 0.
float ProgramAge();
float ProgramAge(const QDate& versionDate, const QDate& today);

// The logged-on user's name, trimmed; "" when it cannot be had.
QString WindowsUserNameGet();

// DOS umlauts read as Windows text („ ” \x81 á Ž ™ š) to ä ö ü ß Ä Ö Ü, in
// place; returns the converted text.
QString UmlautsToOem(QString& text);

bool IsAltDown();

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
