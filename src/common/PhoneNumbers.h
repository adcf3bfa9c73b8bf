#pragma once
// Phone numbers as the user typed them (030/1234567, 0421-12 34 56,
// +49 89 123456) in the forms other parts need.
#include <QString>

// The German area code before the first of / \ - + . , ; _ ( [ : its digits,
// 3 to 6 of them, when they can be an area code; otherwise "".
QString PhoneAreaCode(const QString& number);
// True when the digits begin with "0" but not with an international, mobile or
// other non-geographic prefix (00, 01, 031, 032, 0700, 0800, 0900).
bool PhoneAreaCodeValid(const QString& digits);
// Area code, " / ", number, digits grouped in pairs from the right
// (0421-123456 gives "04 21 / 12 34 56"); a leading "+" stays in front. A
// text that does not begin with a digit or "+" comes back unchanged.
QString PhoneFormat(const QString& number);
