#pragma once
// The texts of closing a deal and of leaving feedback: the done stamp, the
// feedback text by the deal's age in working days, and the item numbers of a
// copied page of received feedback.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// Every "Erledigt: " (any case) followed by today's date and a blank.
QString DoneStamp(const QString& remarks, const QDate& today);
// Monday-to-Friday days from the created-on date to today, both included;
// -1 when the created-on text is no date.
int FeedbackAgeDays(const QString& createdOn, const QDate& today);
// The text stored for the smallest two-digit key from `days` to 99 that has
// one; "" when days is below 0 or above 99 or no key has one.
QString FeedbackTextFor(int days, const std::function<QString(const QString& key)>& stored);
// The item numbers of a page of received feedback: its digits and blanks
// only, cut at blanks, each number above 1009622873 and below 9999999999, the
// first 99 of them.
QStringList ReceivedFeedbackItems(const QString& pageText);
// The text after `label` up to the end of its line, trimmed ("" when missing).
QString RemarksValue(const QString& remarks, const QString& label);
