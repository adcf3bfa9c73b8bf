#pragma once
// The order the address list is sorted in, independent of the machine's
// locale: TAB before blank before other signs before digits before letters;
// letter case does not count, umlauts and accented letters count as their
// base letter (ä = a, ß = ss, æ = ae). Lines that are equal in that sense are
// put in a fixed order by their exact characters, so every sort of the same
// list gives the same result.
#include <QString>
#include <QStringView>

// The primary weights of a text: comparing two weight texts with the plain
// (binary) comparison gives the order above. One weight per character, two
// for the letters that spell as two (ß, æ, œ).
QString SortWeights(QStringView text);

// The weight of one UTF-16 unit; kTwoWeights marks the letters that spell
// as two, whose weights are in `first` and `second`. Weight 0 belongs to no
// character.
constexpr char16_t kTwoWeights = 0xFFFF;
struct SortWeightTable {
    const char16_t* weight;
    const char16_t* first;
    const char16_t* second;
};
const SortWeightTable& sortWeightTable();

// Negative, zero or positive, as `a` sorts before, with or after `b`; zero
// only for identical texts.
int SortKeyCompare(QStringView a, QStringView b);
