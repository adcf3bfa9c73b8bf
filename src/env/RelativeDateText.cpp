// The INI-reading form of RelativeDateText, apart from the pure date helpers
// so that those need no settings.
#include "env/RelativeDateText.h"
#include "common/Dates.h"

#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

QString RelativeDateText(double days) {
    const QString section = QStringLiteral("Skalierung");
    const auto setting = [&](const char* key, const char* fallback) {
        return Val(IniRead(QString(), section, QString::fromLatin1(key), QString::fromLatin1(fallback)));
    };
    return RelativeDateText(days, setting("TageInWochen", "31"), setting("TageInMonaten", "170"),
                            setting("TageInJahren", "438"));
}
