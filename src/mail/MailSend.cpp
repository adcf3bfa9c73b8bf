#include "MailSend.h"

#include "platform/Shell.h"

namespace {

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QUrl MailtoUrl(const QString& recipient, const QString& subject, const QString& body, const QString& copy,
               const QString& blindCopy) {
    // Built by hand: QUrlQuery would leave "&" and "=" of a text unencoded.
    QString query;
    auto add = [&](const char* name, const QString& value) {
        if (value.isEmpty()) return;
        query += (query.isEmpty() ? u'?' : u'&') + QLatin1String(name) + u'=' + encoded(value);
    };
    add("cc", copy);
    add("bcc", blindCopy);
    add("subject", subject);
    add("body", body);
    return QUrl(QStringLiteral("mailto:") +
                    encoded(recipient.trimmed()).replace(QStringLiteral("%40"), QStringLiteral("@")) + query,
                QUrl::StrictMode);
}

bool MailSend(const QString& recipient, const QString& subject, const QString& body, bool, const QString&,
              const QString& copy, const QString& blindCopy, const QString&, bool) {
    return shell::openUrl(MailtoUrl(recipient, subject, body, copy, blindCopy).toString(QUrl::FullyEncoded));
}
