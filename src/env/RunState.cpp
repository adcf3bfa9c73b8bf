#include "env/RunState.h"

int ReadOnlyMode = 0;
QString ProgramIniPath;
std::int64_t StartTick = 0;
QString ApplicationHelpFile;
QString PhoneSystemExportIniPath;

namespace {
std::function<QString()>& openFileSource() {
    static std::function<QString()> source;
    return source;
}
} // namespace

QString OpenAddressFilePath() {
    return openFileSource() ? openFileSource()() : QString();
}

void OpenAddressFilePathSourceSet(std::function<QString()> source) {
    openFileSource() = std::move(source);
}
