#include "mail/MailSendSmtp.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/ActivityLog.h"
#include "env/Folders.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "env/ini/IniWriteKeys.h"
#include "mail/MailAccount.h"
#include "mail/MailPasswords.h"
#include "mail/SmtpTransport.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "services/EMailCheck.h"
#include "services/MailHeaders.h"
#include "services/MailText.h"

bool MailErrorsSilent = false;

namespace {

const QString kProductName = QStringLiteral("Korvins-Verzalen");

QString key(const char* name) {
    return QString::fromLatin1(name);
}

// One message on its way through the numbered steps.
struct SmtpRun {
    QString context = QStringLiteral("eMail versenden (interner Mailer)");
    QString section;
    QString accountName;
    QString logPath;
    QString to, subject, body, attachments, cc, bcc;
    QStringList ccList, bccList;
    int result = -2;

    void log(const QString& text) const {
        if (!logPath.isEmpty()) UseLogWrite(text, logPath);
    }
    void show(const QString& text) const {
        if (!MailErrorsSilent) MsgBox(text, vbCritical | vbOKOnly, context);
    }
    // The first address of recipient, copy and blind copy that fails the check.
    QString refusedAddress() const {
        if (!EMailCheck(to)) return to;
        for (const QString& a : ccList + bccList)
            if (!EMailCheck(a)) return a;
        return {};
    }
    QString counterText() const {
        const double count = IniCounterAdd({}, section, key("UseAnzahl"), 0);
        return Format(count + 1, QStringLiteral("00000"));
    }
};

SmtpMessage messageFor(const SmtpRun& r) {
    auto read = [&](const char* name) { return IniRead({}, r.section, key(name)); };
    SmtpMessage m;
    m.host = Trim(read("ServerName"));
    m.port = CLng(Val(IniReadInit({}, r.section, key("ServerPort"), QStringLiteral("25"))));
    m.auth = Val(IniReadInit({}, r.section, key("SmtpAuth"), QStringLiteral("1"))) != 0;
    m.userName = read("UserName");
    // The secret is fetched only for a server that asks for it.
    if (m.auth) m.password = MailPasswordGet(r.section);
    const QString certificate = Trim(read("ServerZertifikat"));
    if (!certificate.isEmpty()) m.caFile = paths::fromStored(certificate);
    m.senderName = read("SenderName");
    m.senderAddress = Trim(read("SendereMail"));
    m.organization = read("Organization");
    m.replyTo = Trim(read("ReplyTo"));
    m.to = r.to;
    m.cc = r.ccList;
    m.bcc = r.bccList;
    m.subject = r.subject;
    m.body = r.body;
    QString rest = r.attachments + QChar(0);
    while (rest.contains(QChar(0))) {
        const qsizetype nul = rest.indexOf(QChar(0));
        const QString path = rest.left(nul);
        if (!path.isEmpty() && FileExists(path)) m.attachments << path;
        rest.remove(0, nul + 1);
    }
    return m;
}

QString failureMessage(const SmtpRun& r, const SmtpOutcome& o) {
    return QStringLiteral("Es ist ein Fehler beim Versenden der eMail an ") + r.to +
           QStringLiteral(" aufgetreten?~~Error: LastReponse: ") + o.lastResponse +
           QStringLiteral("~SMTPError: ") + QString::number(o.smtpError) + u'~' + o.failureText +
           QStringLiteral("~~Tipp:~~Ist das eMail-Konto unter Einstellungen der Korvins-Verzalen richtig "
                          "konfiguriert?~~Besteht eine Verbindung zum Internet und ist die Firewall richtig "
                          "eingerichtet?");
}

} // namespace

int MailSendSmtp(const QString& to, const QString& subject, const QString& body, int,
                 const QString& attachments, const QString& cc, const QString& bcc, const QString& account) {
    SmtpRun r;
    if (LCase(to) == QStringLiteral("$nosend")) return -2;
    StepRunner run([&r] { return r.context; });

    run.step(3, [&] { r.section = MailAccountSection(account); });
    if (run.left()) return r.result;
    r.accountName = MailAccountNameOf(r.section);
    r.context += QStringLiteral(" Account: '") + r.accountName + u'\'';
    r.attachments = Trim(attachments);
    r.cc = Trim(cc);
    r.bcc = Trim(bcc);
    r.ccList = AddressListSplit(r.cc);
    r.bccList = AddressListSplit(r.bcc);
    run.step(6, [&] {
        const QString stored =
            IniReadInit({}, r.section, key("Logbuch"),
                        paths::join(TempFolder(), QStringLiteral("Logbuch_Send_{jjjj}.txt")));
        r.logPath = ReplaceAll(paths::fromStored(stored), QStringLiteral("{jjjj}"),
                               Format(double(now().date().year()), QStringLiteral("0000")));
    });
    if (run.left()) return r.result;
    r.to = LCase(Trim(to));
    run.step(8, [&] {
        r.subject = MailSubjectPrepare(subject);
        // The counter is read only for a subject that shows it: a newsletter
        // run would otherwise read the family INI afresh for every mail.
        if (r.subject.contains(QStringLiteral("{CounterID}"), Qt::CaseInsensitive))
            r.subject = ReplaceAll(r.subject, QStringLiteral("{CounterID}"), r.counterText());
    });
    if (run.left()) return r.result;
    run.step(9, [&] {
        r.body = MailBodyPrepare(body);
        if (r.body.contains(QStringLiteral("{CounterID}"), Qt::CaseInsensitive))
            r.body = CrLfPairsTrim(ReplaceAll(r.body, QStringLiteral("{CounterID}"), r.counterText()));
        if (r.body.isEmpty()) r.body = QStringLiteral(" ");
    });
    if (run.left()) return r.result;

    const QString refused = r.refusedAddress();
    if (!refused.isEmpty()) {
        r.log(QStringLiteral("/ Error: eMail ist ungültig '") + refused + QStringLiteral("' (") + r.subject +
              u')');
        return -1;
    }
    if (!MailAccountSetUp(r.section)) {
        const QString text =
            QStringLiteral("Error: eMail-Account ") + r.accountName + QStringLiteral(" nicht eingerichtet");
        r.log(QStringLiteral("/ ") + text);
        r.show(text);
        return -1;
    }

    SmtpMessage message;
    run.step(13, [&] { message = messageFor(r); });
    if (run.left()) return r.result;

    WaitCursor wait;
    r.result = -1;
    const SmtpOutcome outcome = SmtpSend(message);
    if (outcome.sent && outcome.resultValue >= 0) {
        r.result = outcome.resultValue;
        run.step(17, [&] {
            // One change of the family INI for both: a newsletter run writes
            // it once per message.
            IniCounterAddWithKeys(
                {}, r.section, key("UseAnzahl"), 1,
                {{key("UseZuletzt"), Format(now(), QStringLiteral("dd.mm.yyyy hh:nn:ss"))}});
            r.log(QStringLiteral("/ User: ") + UserNameGet() + QStringLiteral(" (") + kProductName +
                  QStringLiteral(") / From: ") + r.accountName + QStringLiteral(" / To: ") + r.to +
                  QStringLiteral(" / Sub: ") + r.subject + QStringLiteral(" / CC: ") + r.cc +
                  QStringLiteral(" / BCC: ") + r.bcc);
        });
        if (run.left()) return r.result;
    }
    if (r.result < 0) {
        r.log(QStringLiteral("/ Error: LastReponse: ") + outcome.lastResponse +
              QStringLiteral(" / SMTPError: ") + QString::number(outcome.smtpError) + QStringLiteral(" / ") +
              outcome.failureText + QStringLiteral(" / To: '") + r.to + u'\'');
        r.show(MsgTextFormat(failureMessage(r, outcome)));
    }
    DoEvents();
    return r.result;
}
