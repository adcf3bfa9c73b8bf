#include "env/ini/IniSyncAtEnd.h"

#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "env/ini/IniHost.h"
#include "env/ini/IniPaths.h"

IniSyncAtEnd::IniSyncAtEnd(const QString& file, const QString& section) {
    // As IniWriteBack: the folders first, so that the scope names the file
    // the calls will name.
    IniHostFoldersEnsure();
    const IniTarget& target = IniResolve(file);
    m_section = section.isEmpty() ? IniProgramSection() : section;
    if (target.kind == IniTarget::None || target.path.isEmpty() || m_section.isEmpty()) return;
    m_path = target.path;
    inifile::syncDeferBegin(m_path, m_section);
}

IniSyncAtEnd::~IniSyncAtEnd() {
    if (!m_path.isEmpty()) inifile::syncDeferEnd(m_path, m_section);
}
