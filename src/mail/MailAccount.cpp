#include "mail/MailAccount.h"

#include "common/MessageText.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

namespace {
const QString kDefault = QStringLiteral("@Mailer");
}

bool MailAccountSetUp(const QString& section) {
    return !IniRead({}, section, QStringLiteral("ServerName")).isEmpty();
}

QString MailAccountSection(const QString& accountName) {
    const QString name = Trim(accountName);
    QString section = kDefault;
    if (MailAccountSetUp(kDefault + name)) section = kDefault + name;
    if (MailAccountSetUp(kDefault + u'_' + name)) section = kDefault + u'_' + name;
    return section;
}

QString MailAccountNameOf(const QString& section) {
    return ReplaceAll(section, kDefault, {});
}
