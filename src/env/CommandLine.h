#pragma once
// The command line of the run, kept once: each argument of argv one token (a
// path may hold blanks), and the arguments joined by blanks as the commands
// that look for a word in it read them.
#include <QString>
#include <QStringList>

struct CommandLineState {
    QStringList arguments; // without the program itself
    QString text;
};
// The program's own arguments until CommandLineSet gives others.
const CommandLineState& commandLine();
void CommandLineSet(const QStringList& arguments);
// Back to the program's own arguments.
void CommandLineReset();
