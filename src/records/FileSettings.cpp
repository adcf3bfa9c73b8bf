#include "FileSettings.h"

#include "common/FilePaths.h"
#include "env/ini/Ini.h"
#include "records/RecordsState.h"

#include <exception>

QString FileSettingsSection() {
    return PathPart(DataFilePath, 3);
}

QString FileSettingRead(const QString& key) {
    try {
        return IniRead(ProgramIniPath, FileSettingsSection(), key, QString());
    } catch (const std::exception&) {
        return {};
    }
}

QString FileSettingWrite(const QString& key, const QString& value) {
    try {
        return IniWrite(ProgramIniPath, FileSettingsSection(), key, value);
    } catch (const std::exception&) {
        return {};
    }
}
