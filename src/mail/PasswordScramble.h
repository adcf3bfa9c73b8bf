#pragma once
// The stored form of a mail password that the family's INI files use: one
// fixed substitution of the 93 printable ASCII characters other than the
// double quote and the equals sign. It hides the password from a glance and
// from nothing else; the passwords themselves live in MailPasswords.
#include <QString>

// Direction -1 (True): plain to stored form; any other value (0, 1, 255 ...):
// back. Characters outside the table stay as they are, so the length never
// changes.
QString PasswordScramble(const QString& text, int direction);
