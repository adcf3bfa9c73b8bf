#include "fields/FirstNames.h"

#include "common/WaitCursor.h"
#include "env/NameCapitalize.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "services/CatalogFolder.h"

namespace {

const QString kSection = QStringLiteral("Vornamen");

} // namespace

QString FirstNameKey(const QString& firstName) {
    QString key = firstName;
    key.remove(u'-');
    key.remove(u' ');
    return NameCapitalize(Trim(key));
}

int FirstNameGender(const QString& firstName, int learn) {
    WaitCursor hourglass;
    if (firstName.size() < 3 || firstName.contains(u'.') || firstName.contains(u'&') ||
        firstName.contains(QStringLiteral(" und ")))
        return 0;
    const QString key = FirstNameKey(firstName);
    // An empty key would be stored under the INI layer's stand-in key.
    if (key.isEmpty()) return 0;
    const QString file = paths::findCaseInsensitive(CatalogFolder(), QStringLiteral("Vornamen.txt"));
    double score = Val(IniRead(file, kSection, key, QStringLiteral("0")));
    const int step = learn < 0 ? -1 : learn > 0 ? 1 : 0;
    if (step != 0 && CatalogFolderEnsure()) {
        try {
            score = IniCounterAdd(file, kSection, key, step);
            if (score < -9) score = Val(IniWrite(file, kSection, key, QStringLiteral("-9")));
            if (score > 9) score = Val(IniWrite(file, kSection, key, QStringLiteral("9")));
        } catch (const VbError&) {
            // A score that cannot be stored is not learnt; the answer is the stored one.
        }
    }
    return score < 0 ? -1 : score > 0 ? 1 : 0;
}
