/*
 * Fills one function-local static on the first read and keeps it until a set replaces it or a
 * reset empties it for the next read.
 */
#include "env/CommandLine.h"

#include <QCoreApplication>

#include <optional>

namespace {
std::optional<CommandLineState>& state() {
    static std::optional<CommandLineState> s;
    return s;
}
} // namespace

const CommandLineState& commandLine() {
    if (!state()) CommandLineSet(QCoreApplication::arguments().mid(1));
    return *state();
}

void CommandLineSet(const QStringList& arguments) {
    state() = CommandLineState{arguments, arguments.join(QLatin1Char(' '))};
}

void CommandLineReset() {
    state().reset();
}
