#include "env/PhoneInternational.h"
#include "common/PhoneNumbers.h"

#include "env/ini/Ini.h"

QString PhoneInternational(const QString& number) {
    const QString prefix = IniReadInit(QString(), QStringLiteral("Allgemein"),
                                       QStringLiteral("FonInternational"), QStringLiteral("+49"));
    // 0043 is Austria already; putting the home prefix in front would dial a German number.
    if (number.startsWith(QStringLiteral("00"))) return u'+' + number.mid(2);
    if (number.startsWith(u'0')) return prefix + number.mid(1);
    return number;
}
