#pragma once
// Environment variables written between percent signs ("%TEMP%\x.txt").
#include <QString>

// Up to eight pairs, always the first pair of the text as it then stands:
// its name (trimmed, any capitals) becomes the variable's value, "" when
// there is none. "%ERRORLEVEL%" stays for the command processor, and a pair
// that is not replaced (it, or a name with blanks at its ends) keeps every
// later pair as written. Names are looked up exactly, then ignoring case,
// then as the Windows names of this system's values: TEMP and TMP the
// program's temp folder, USERNAME the login name (USER), USERPROFILE the
// home folder (HOME), APPDATA the configuration home.
QString EnvironmentVariablesExpand(const QString& text);
