#include "services/MailSend.h"

#include "common/WaitCursor.h"
#include "env/ActivityLog.h"
#include "env/DebugLog.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "services/EMailCheck.h"
#include "services/MailHeaders.h"
#include "services/MailSendRoutes.h"
#include "services/MailText.h"

namespace {

QString truth(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString debugText(const char* head, const PreparedMail& m, bool extra) {
    return QLatin1String(head) + m.to + QStringLiteral("|sub-") + m.subject + QStringLiteral("|bdy-") +
           m.body + QStringLiteral("|mode-") + truth(m.sendNow) + QStringLiteral("|att-") + m.attachment +
           QStringLiteral("|cc-") + m.copy + QStringLiteral("|bcc-") + m.blindCopy +
           QStringLiteral("|from-") + m.sender + QStringLiteral("|ex-") + truth(extra);
}

QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString encodedList(const QString& list) {
    QStringList parts;
    for (const QString& address : AddressListSplit(list))
        parts << encoded(address).replace(QStringLiteral("%40"), QStringLiteral("@"));
    return parts.join(u',');
}

// The user's mail command for a message with or without an attachment, ""
// for the mail link.
QString commandTemplateFor(const QString& attachment) {
    const QString section = QStringLiteral("Verknüpfung");
    const QString withAttachment = IniRead({}, section, QStringLiteral("MailerSendExternAtt+"));
    if (!Trim(attachment).isEmpty() && !withAttachment.isEmpty()) return withAttachment;
    return IniRead({}, section, QStringLiteral("MailerSendExtern"));
}

} // namespace

bool MailSendCarriesAttachment(const QString& attachment) {
    return !Trim(attachment).isEmpty() &&
           commandTemplateFor(attachment).contains(QStringLiteral("{Attach}"), Qt::CaseInsensitive);
}

QString MailErrorLogPath() {
    return paths::join(TempFolder(), QStringLiteral("Zovuvov-Orevar.use"));
}

QUrl MailtoUrl(const QString& recipient, const QString& subject, const QString& body, const QString& copy,
               const QString& blindCopy) {
    // Built by hand: QUrlQuery would leave "&" and "=" of a text unencoded.
    QString query;
    auto add = [&](const char* name, const QString& value) {
        if (value.isEmpty()) return;
        query += (query.isEmpty() ? u'?' : u'&') + QLatin1String(name) + u'=' + value;
    };
    add("subject", encoded(subject));
    add("cc", encodedList(copy));
    add("bcc", encodedList(blindCopy));
    add("body", encoded(body));
    return QUrl(QStringLiteral("mailto:") +
                    encoded(recipient.trimmed()).replace(QStringLiteral("%40"), QStringLiteral("@")) + query,
                QUrl::StrictMode);
}

bool MailSend(const QString& recipient, const QString& subject, const QString& body, bool sendNow,
              const QString& attachment, const QString& copy, const QString& blindCopy, const QString& sender,
              bool extra) {
    WaitCursor wait;
    QString context = QStringLiteral("eMail versenden (Mailer)");
    StepRunner run([&context] { return context; });
    PreparedMail m{recipient, subject, body, attachment, copy, blindCopy, sender, sendNow};
    DebugLog(debugText("Mailer.in: to-", m, extra));
    if (LCase(recipient) == QStringLiteral("$nosend")) return false;

    m.body = QuotesToApostrophes(MailBodyPrepare(body));
    run.step(8, [&] { m.subject = QuotesToApostrophes(MailSubjectPrepare(subject)); });
    if (run.left()) return false;
    m.to = LCase(Trim(recipient));
    if (!EMailCheck(m.to) && sendNow) {
        UseLogWrite(QStringLiteral("eMail ist ungültig: ") + m.to + QStringLiteral(" (") + m.subject +
                        QStringLiteral("; ") + m.body + u')',
                    MailErrorLogPath());
        DebugLog(QStringLiteral("Mailer.ex: Exit"));
        return false;
    }
    m.attachment = Trim(attachment);
    m.copy = Trim(copy);
    m.blindCopy = Trim(blindCopy);
    m.sender = Trim(sender);
    DebugLog(debugText("Mailer.rf: to-", m, extra));

    QString commandTemplate;
    run.step(12, [&] { commandTemplate = commandTemplateFor(m.attachment); });
    if (run.left()) return false;
    const bool handed =
        !commandTemplate.isEmpty() ? MailSendByCommand(commandTemplate, m, run) : MailSendByLink(m, context);
    if (run.left()) return false;
    DebugLog(QStringLiteral("Mailer.ex: Exit"));
    return handed;
}
