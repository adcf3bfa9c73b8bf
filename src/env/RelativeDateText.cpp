// The INI-reading form of RelativeDateText, apart from the pure date helpers
// so that those need no settings.
#include "common/Dates.h"
#include "env/RelativeDateText.h"

#include "platform/VbRuntime.h"
#include "env/Ini.h"

QString RelativeDateText(double days) {
    const QString section = QStringLiteral("Skalierung");
    const auto setting = [&](const char* key, const char* fallback) {
        return Val(IniRead(QString(), section, QString::fromLatin1(key), QString::fromLatin1(fallback)));
    };
    return RelativeDateText(days, setting("TageInWochen", "31"), setting("TageInMonaten", "170"),
                            setting("TageInJahren", "438"));
}
