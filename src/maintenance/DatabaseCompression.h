#pragma once
// "Datenbank komprimieren": a fixed, ordered set of text rules over every
// address (stock phrases of the remarks, street names, web addresses, bank
// names, phone numbers, blanks), then a report of the list's size before and
// after and the time taken.
#include "records/RecordLine.h"

#include <QString>

void mnuVkompress_Click();

// The remarks after their rules (trimmed, stock phrases shortened, amounts
// in €, years of dates from 1995 to `currentYear` in two digits, blanks).
QString RemarksCompressed(const QString& remarks, int currentYear);
// The street with every "str." and "strasse" written "straße".
QString StreetCompressed(const QString& street);
// All rules of one address; field 0 is left as it is.
RecordFieldArray FieldsCompressed(RecordFieldArray fields, int currentYear);

// The report with "~" for line breaks, before MsgTextFormat; a group whose
// figures need a division by zero is left out.
QString CompressionReportText(int addresses, qint64 sizeBefore, qint64 sizeAfter, double seconds);
