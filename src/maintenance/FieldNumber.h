#pragma once
// The number in a field of an address file, as Val reads it. Val refuses a
// number too large for any (an index "1e999") with an overflow; such a text
// is not thrown at the job working through the file but answered as no
// number, so that each caller decides what it means.
#include <QString>

#include <optional>

std::optional<double> FieldNumber(const QString& text);
