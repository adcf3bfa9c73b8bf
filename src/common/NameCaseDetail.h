#pragma once
// Shared by the name-case files; not for use elsewhere.
#include <QString>

namespace namecase {

// The first character and every one after a word-start character in capitals;
// the others small (`lowerTheRest`) or as they are. Fewer than two characters
// come back in capitals.
QString capitalWordStarts(const QString& text, bool lowerTheRest);

} // namespace namecase
