/*
 * Calls through the function pointers in iniHost(), testing each for null first.
 */
#include "env/ini/IniHost.h"

#include <utility>

QString IniHostWindowsFolder() {
    // An empty result makes resolveAnew answer IniTarget::None for a bare "win.ini".
    return iniHost().windowsFolder ? iniHost().windowsFolder() : QString();
}

void IniHostErrorShow(int errorNumber, const QString& context) {
    if (iniHost().errorShow) iniHost().errorShow(errorNumber, context);
}

void IniHostWriteFailed(QString path, QString section, QString key) {
    if (iniHost().writeFailed) iniHost().writeFailed(std::move(path), std::move(section), std::move(key));
}
