#include "FolderRedirect.h"

#include "env/CommandLine.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

namespace {

std::optional<QByteArray> environmentValue(const char* name) {
    if (const char* value = std::getenv(name)) return QByteArray(value);
    return std::nullopt;
}

void environmentRestore(const char* name, const std::optional<QByteArray>& value) {
    if (value)
        setenv(name, value->constData(), 1);
    else
        unsetenv(name);
}

} // namespace

FolderRedirect::FolderRedirect() : m_saved(folders()) {}

FolderRedirect::~FolderRedirect() {
    if (m_homes) {
        environmentRestore("XDG_CONFIG_HOME", m_configHome);
        environmentRestore("XDG_DATA_HOME", m_dataHome);
        // The command line of the process again, as at program start.
        FoldersReset();
    }
    folders() = m_saved;
}

void FolderRedirect::set(QString FolderState::*which, const QString& folder) {
    QDir().mkpath(folder);
    folders().*which = folder;
    // Decided: no INI access sets the folders up again.
    folders().initialised = true;
}

void FolderRedirect::under(const QString& root, const QString& dataFolder) {
    program(root + QStringLiteral("/prg"));
    config(root + QStringLiteral("/cfg"));
    data(dataFolder.isEmpty() ? root + QStringLiteral("/dat") : dataFolder);
    temp(root + QStringLiteral("/tmp"));
    FolderState& f = folders();
    f.DataFolderCopy = f.DataFolder;
    f.DebugLogPath = f.DataFolder + QStringLiteral("/Debug.txt");
    f.DataFolderParameter.clear();
}

void FolderRedirect::data(const QString& folder) {
    set(&FolderState::DataFolder, folder);
}
void FolderRedirect::config(const QString& folder) {
    set(&FolderState::ConfigFolder, folder);
}
void FolderRedirect::program(const QString& folder) {
    set(&FolderState::ProgramFolder, folder);
}
void FolderRedirect::temp(const QString& folder) {
    set(&FolderState::TempFolder, folder);
}

void FolderRedirect::homesUnder(const QString& root) {
    if (!m_homes) {
        m_homes = true;
        m_configHome = environmentValue("XDG_CONFIG_HOME");
        m_dataHome = environmentValue("XDG_DATA_HOME");
    }
    setenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")).constData(), 1);
    setenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")).constData(), 1);
    FoldersReset();
    CommandLineSet({});
}
