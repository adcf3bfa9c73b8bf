#include "env/TypedShortcuts.h"

#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/VbRuntime.h"

std::optional<QString> TypedShortcutText(int keyAscii) {
    switch (keyAscii) {
    case 4:
        return Format(today(), QStringLiteral("dd.mm.yyyy")) + u' ';
    case 21:
        return Format(now(), QStringLiteral("hh:nn")) + u' ';
    case 28:
        return Format(IniCounterAdd(QString(), QStringLiteral("Variablen"), QStringLiteral("VarioCount0"), 1),
                      QStringLiteral("0")) +
               u' ';
    default:
        return std::nullopt;
    }
}
