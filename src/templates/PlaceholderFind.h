#pragma once
// The first placeholder of a text that begins with a given name.
#include <QString>

// The prefix is trimmed and gets "{" in front when it lacks one. Mode 1: the
// whole placeholder up to and including its "}"; any other mode: the text
// between the prefix and the "}". In lower case; "" when the prefix is not
// in the text (ignoring case) or no "}" follows it.
QString PlaceholderFind(const QString& text, const QString& prefix, int mode);
