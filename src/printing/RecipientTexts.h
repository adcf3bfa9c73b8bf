#pragma once
// The texts the window envelope, the parcel label and the recipient commands
// of the envelope window make from the sender and recipient boxes.
#include <QString>

// The sender as one line: line breaks become " · ", double blanks go.
QString SenderOneLine(const QString& sender);
// A font size setting's leading number held to 5..50 points.
double WindowEnvelopeFontSize(const QString& stored);
// The parcel label's sender: without "Deutschland" (any case, also inside a
// word) and without line breaks at both ends.
QString ParcelSender(const QString& sender);
// Labelled lines ("Name:", "Straße:", "Postleitzahl:", "Ort:") cleaned up and
// every word capitalised.
QString RecipientCleanUp(const QString& recipient);
// The marked part in capitals, "ß" as "SS".
QString MarkedUpper(const QString& marked);
