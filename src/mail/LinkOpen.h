#pragma once
// Opens a text as a link: an e-mail address starts an e-mail, a web address
// opens in the browser, a document in its program; "|" separates several.
// Programs and unknown kinds of link are refused with a German message.
#include <QString>

// True when something was started.
bool LinkOpen(const QString& text);
