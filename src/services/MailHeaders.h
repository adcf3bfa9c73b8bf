#pragma once
// The texts that go into the header of a message: control characters (CR, LF
// and the rest) become blanks, so no text can start a header line of its own;
// text beyond ASCII is written as RFC 2047 encoded words in UTF-8.
#include <QByteArray>
#include <QString>
#include <QStringList>

// CR, LF, TAB and every other control character as a blank.
QString HeaderTextClean(const QString& text);
// A header value: plain ASCII as it is, anything else as encoded words
// ("=?UTF-8?B?...?="), folded between the words.
QByteArray HeaderValueEncode(const QString& text);
// "Name <address>" with the name quoted or encoded; the address alone when
// there is no name.
QByteArray HeaderMailbox(const QString& name, const QString& address);
// A list of recipients as the user writes them ("a@x.de, b@y.de; c@z.de"):
// split at "," and ";", trimmed, empty parts dropped.
QStringList AddressListSplit(const QString& list);
