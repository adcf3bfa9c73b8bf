#pragma once
// Patterns typed by the user go to the runtime's Like, which raises error 93
// on a "[" that is never closed. Every search checks its pattern first, so a
// typing slip gets a clear message and nothing is selected or changed.
#include <QString>

// True when Like accepts the pattern.
bool LikePatternValid(const QString& pattern);
// The German message naming the pattern, for a pattern Like refuses.
QString LikePatternMessage(const QString& pattern);
// Checks the pattern; when Like refuses it, shows the message under the title
// and returns false.
bool LikePatternCheck(const QString& pattern, const QString& title);
