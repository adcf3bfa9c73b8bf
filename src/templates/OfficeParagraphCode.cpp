#include "templates/OfficeParagraphCode.h"

#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

QString OfficeParagraphCodeGet() {
    const double version =
        Val(IniRead(QString(), QString(), QStringLiteral("OfficeVers"), QStringLiteral("1")));
    if (version >= 1) return QStringLiteral("^p");
    if (version < 0) return {};
    return QStringLiteral("^a");
}
