#pragma once
// The web pages the trade commands open: the item page of a deal, and the
// site's feedback pages, whose addresses are built from member names and item
// numbers of the remarks.
#include <QString>

// Opens the text as a web page when it is an http or https address; anything
// else (a "?", a path, another scheme) is not opened, and a failing open
// says nothing, as the import goes on either way.
bool TradeItemPageOpen(const QString& address);

// "https://<host>/aw-cgi/eBayISAPI.dll?LeaveFeedbackShow&useridfrom=..."
// with each value percent-encoded as one query component, so that a member
// name such as "a&b" or "x#y" stays one value.
QString FeedbackCloseAddress(const QString& host, const QString& userFrom, const QString& userTo,
                             const QString& item);
// The list job's address: useridfrom and item from fields 9 and 25 of the
// record line (address placeholders), useridto the given member.
QString FeedbackListAddress(const QString& host, const QString& recordLine, const QString& userTo);
// Opens a feedback address, https only.
bool FeedbackPageOpen(const QString& address);
