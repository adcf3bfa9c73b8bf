#pragma once
// The program's version texts and the maker's notice.
#include <QString>

// "3.050123": major, minor with two digits or more, revision with four or
// more; VersionText "3.05.0123". Empty until ProgramVersion has run.
extern QString VersionCode;
extern QString VersionText;

// Builds both texts from the program's version numbers; returns VersionCode.
QString ProgramVersion();
// The same from given numbers (the program's come from its build).
QString ProgramVersionFrom(int major, int minor, int revision);
int ProgramRevision();

// "Copyright © " without "1994" becomes "Copyright © 1994-<this year> ";
// every "~" becomes a line break.
QString CopyrightLineFormat(const QString& text);
// The maker's notice shown on the splash and in the about box.
QString MakerNotice();
