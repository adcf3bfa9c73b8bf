#pragma once
// The texts beside the date fields of the shown record: the person's age
// beside the birthday, how long ago the address was created or changed.
#include <QDate>
#include <QDateTime>
#include <QString>

struct LabelTexts {
    QString caption;
    QString toolTip;
};

// "40 Jahre alt", "1 Jahr und 1 Tag alt", "10 Tage"; empty beyond 130 years.
// The tooltip counts the days to the next birthday.
LabelTexts BirthdayAgeTexts(const QDate& birthday, const QDate& today);
// "vor 12 Tg." with the time since as a duration; for a text that is no date
// the days since 1 September 1995 with ">" in front.
LabelTexts DateAgeTexts(const QString& dateText, const QDateTime& now);
