#pragma once
// What kind of link a text is, as a set of bits. For now only the date bit is
// told: the other kinds come with the link recogniser of the mail folder.
#include <QString>

inline constexpr int LinkKindDate = 2;

int LinkKindGet(const QString& text);
