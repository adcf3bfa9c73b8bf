#pragma once
// The line-break code that office merges understand.
#include <QString>

// From the setting OfficeVers of the program section (default "1"), read as a
// number: 1 or more "^p", below 0 "", anything in between "^a".
QString OfficeParagraphCodeGet();
