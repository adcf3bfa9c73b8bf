#pragma once
// "&Statistik": the genders by salutation and the postcodes by first digit of
// the open file, as text charts in a message box. Nothing is written.
#include <QString>
#include <QStringList>

#include <array>

void mnuStatistikGeschlecht_Click();
void mnuStatistikPLZ_Click();

struct GenderCounts {
    int looked = 0;
    int female = 0;
    int male = 0;
};
struct PostcodeCounts {
    std::array<int, 10> byDigit{};
    int outside = 0; // fewer than 4 characters or no number, empty ones included
    int scheme = 0;  // above 0 and below 99999 after the prefix
    int withPostcode = 0;
};

// One address counted into the tallies.
void GenderCount(GenderCounts& counts, const QString& salutation);
void PostcodeCount(PostcodeCounts& counts, const QString& postcode, const QString& prefix);

// The report texts with "~" for line breaks, before MsgTextFormat. A share
// over a zero denominator shows 0, a bar over a zero maximum is empty.
QString GenderReportText(const GenderCounts& counts, const QString& fileTitle);
QString PostcodeReportText(const PostcodeCounts& counts, const QString& prefix, const QString& fileTitle);
