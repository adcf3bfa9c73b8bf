#pragma once
// The first-name catalogue "Kataloge/Vornamen.txt": a score from -9 (men) to
// 9 (women) per normalised first name, learnt one step at a time.
#include <QString>

// The key a first name is stored under: without "-" and blanks, capitalised.
QString FirstNameKey(const QString& firstName);
// -1 male, 0 undecided, 1 female. A learn value other than 0 first moves the
// stored score one step towards its sign. Initials, abbreviations and couples
// ("H.", "Anna & Paul", "Anna und Paul") are never read or scored.
int FirstNameGender(const QString& firstName, int learn);
