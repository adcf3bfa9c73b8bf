#pragma once
// What kind of link a text is, as a set of bits: date, e-mail address and
// web address can come together; an existing file or a program call only
// alone, and only when none of the others was found.
#include <QString>

inline constexpr int LinkKindDate = 2;
inline constexpr int LinkKindEMail = 4;
inline constexpr int LinkKindWeb = 8;
inline constexpr int LinkKindFile = 16;
inline constexpr int LinkKindProgram = 32;

int LinkKindGet(const QString& text);

// For a program call (LinkKindProgram): the program, the part of the text
// before its first blank; and the rest, its arguments.
struct ProgramCall {
    QString program;
    QString arguments;
};
ProgramCall ProgramCallSplit(const QString& text);
