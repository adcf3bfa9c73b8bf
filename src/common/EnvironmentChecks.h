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
