#pragma once
// Values that a later pass must take as plain text: their "{", "%", "~" and
// "^" stand in the text as characters of the private-use area, which no
// Windows-1252 file, INI value or address line decodes to, and are put back
// once the passes are done.
#include <QString>

// The characters that can be sealed: "{%~^".
extern const QString SealableChars;

// `value` with each character of `chars` (those of SealableChars among them)
// replaced by its stand-in.
QString ValueSeal(const QString& value, const QString& chars);
// Every stand-in back to its character.
QString ValueSealsOpen(const QString& text);
