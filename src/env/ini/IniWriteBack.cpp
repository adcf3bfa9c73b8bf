#include "env/ini/IniWriteBack.h"

#include "env/ini/IniFile.h"
#include "env/ini/IniHost.h"
#include "env/ini/IniPaths.h"

IniWriteBack::IniWriteBack(const QString& file, Counters counters) {
    // The folders are set up as the first Ini* call would, before the name
    // is resolved, so that the scope names the file the calls will name.
    IniHostFoldersEnsure();
    const IniTarget& target = IniResolve(file);
    if (target.kind == IniTarget::None || target.path.isEmpty()) return;
    m_path = target.path;
    m_outermost = inifile::holdBegin(m_path, counters == Counters::Held);
}

IniWriteBack::~IniWriteBack() {
    if (!m_path.isEmpty()) inifile::holdEnd(m_path);
}

bool IniWriteBack::flush() {
    if (m_path.isEmpty() || !m_outermost) return true;
    return inifile::holdFlush(m_path);
}
