#include "services/MailText.h"

#include "common/MessageText.h"
#include "env/UserIdentity.h"
#include "platform/VbRuntime.h"
#include "services/MailSignature.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString CrLfPairsTrim(const QString& text) {
    QString out = text;
    while (out.startsWith(kCrLf))
        out.remove(0, 2);
    while (out.endsWith(kCrLf))
        out.chop(2);
    return out;
}

QString MailBodyPrepare(const QString& body) {
    QString out = ReplaceAll(body, QStringLiteral("{Signatur}"), QStringLiteral("~~") + MailSignature);
    out = Trim(MsgTextFormat(out));
    return CrLfPairsTrim(out);
}

QString MailSubjectPrepare(const QString& subject) {
    QString out = Trim(ReplaceAllExact(subject, kCrLf, QStringLiteral(" ")));
    if (out.isEmpty()) out = QStringLiteral("eMail von ") + UserNameGet();
    return out;
}

QString QuotesToApostrophes(const QString& text) {
    return QString(text).replace(u'"', u'\'');
}
