#pragma once
// The international form of a phone number, with the prefix the family INI sets.
#include <QString>

// A leading "0" replaced by the international prefix (setting
// "FonInternational" in section "Allgemein" of the family INI, "+49" when
// unset); a leading "00" is already international and becomes "+". Any other
// number comes back unchanged.
QString PhoneInternational(const QString& number);
