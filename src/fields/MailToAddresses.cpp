#include "fields/MailToAddresses.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "common/WaitCursor.h"
#include "env/DebugLog.h"
#include "env/Help.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/Shell.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/EMailCheck.h"
#include "services/MailSend.h"
#include "templates/AddressPlaceholders.h"
#include "templates/MaskApply.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include <optional>

QString PendingMailBody;

namespace {

const QString kTitle = QStringLiteral("eMail senden");
constexpr int kLinkLengthAdvised = 445;
const QString kInvalid = QStringLiteral("Keine gültige eMail angegeben.");

DialogHelp mailHelp() {
    return {HelpFile(), 255};
}

QString grouped(double value) {
    return Format(value, QStringLiteral("#,##0"));
}

void statusShow(const QString& text) {
    addressWindow().status(text);
}

// The blind-copy question: a main recipient, or "" to send openly. An answer
// that is no address is asked again, so that a typo does not send the whole
// list openly.
QString mainRecipientAsk(int count) {
    const QString prompt = MsgTextFormat(
        QStringLiteral("Wenn die ") + QString::number(count) +
        QStringLiteral(
            " Empfänger die eMail nur als Blindkopie (BCC) erhalten sollen, dann geben Sie jetzt einen "
            "Hauptempfänger an - z. B. Ihre eigene eMail-Adresse."));
    QString proposed = IniRead({}, {}, QStringLiteral("eMailEmpfängerBeiBcc"), QString());
    for (;;) {
        const QString answer = InputBox(prompt, QStringLiteral("eMail senden als BCC"), proposed);
        IniWrite({}, {}, QStringLiteral("eMailEmpfängerBeiBcc"), answer);
        if (answer.isEmpty() || EMailCheck(answer)) return answer;
        MsgBox(kInvalid, vbOKOnly | vbExclamation, kTitle);
        proposed = answer;
    }
}

} // namespace

MailRecipients MailRecipientsCollect(const MailRecipientInput& in) {
    MailRecipients out;
    const int n = int(in.lines.size());
    for (int i = 0; i < n; ++i) {
        if (i >= int(in.selected.size()) || !in.selected[size_t(i)]) continue;
        if (in.progress) in.progress(int(Round(double(i) * 100 / n)));
        const QString& line = in.lines[i];
        if (!line.contains(u'@')) continue;
        QString email;
        if (i == in.current && in.activeField >= 33 && in.activeField <= 35) {
            email = Trim(in.expand(u'{' + in.activeCaption + u'}', line));
            if (!EMailCheck(email)) email.clear();
        }
        // By number: a renamed caption of the e-mail field still finds it.
        if (email.isEmpty()) email = Trim(in.expand(QStringLiteral("{014}"), line));
        if (i == in.current) out.currentEmail = email;
        if (EMailCheck(email)) {
            out.list += email + in.separator;
            ++out.count;
        }
    }
    out.list = CharsTrimRight(out.list, in.separator);
    return out;
}

bool MailListTooLong(const QString& list) {
    return list.size() > kLinkLengthAdvised;
}

QString MailManyQuestion(int count, const QString& list) {
    QString q =
        QStringLiteral("Es wurden ") + grouped(count) +
        QStringLiteral(
            " Adressen mit einer eMail selektiert. Soll die eMail an alle Adressen gesendet werden?~~");
    if (MailListTooLong(list))
        q += QStringLiteral("Die Gesamtlänge aller gefundenen eMail-Adressen ist mit ") +
             grouped(double(list.size())) +
             QStringLiteral(
                 " Bytes länger als die empfohlenen 445 Bytes.~Es könnte sein, dass nicht alles "
                 "eMail-Adressen an das Mail-Programm übertragen werden.~Dieses ist übrigens ein internes "
                 "Problem des Systems und nicht der Korvins-Verzalen.~Eventuell hilft es weiter, dass die "
                 "gesamte Liste der eMail-Adressen zusätzlich in die Zwischenablage kopiert wurde.");
    return q;
}

MailSubjectBody MailSubjectSplit(const QString& body) {
    if (!LTrim(body).startsWith(u'-')) return {QStringLiteral("-"), body};
    const qsizetype br = body.indexOf(QStringLiteral("\r\n"));
    if (br < 0) return {QStringLiteral("-"), body.mid(1)};
    return {body.mid(1, br - 1), body.mid(br + 2)};
}

void mnueMailTo_Click() {
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    DebugLog(QStringLiteral("eMail senden: Init"));
    std::optional<WaitCursor> hourglass;
    hourglass.emplace();
    statusShow(QStringLiteral("eMail senden ... erstelle Liste ..."));

    MailRecipientInput in;
    in.lines = liste.items();
    in.selected.resize(size_t(liste.ListCount()));
    for (int i = 0; i < liste.ListCount(); ++i)
        in.selected[size_t(i)] = liste.Selected(i);
    in.current = liste.ListIndex();
    if (ActiveFieldValid && ActiveFieldIndex >= 33 && ActiveFieldIndex <= 35) {
        in.activeField = ActiveFieldIndex;
        in.activeCaption = w.Bezeichnung1(ActiveFieldIndex).text();
    }
    in.separator = IniReadInit({}, {}, QStringLiteral("eMailTrennzeichen"), QStringLiteral(";"));
    in.expand = [](const QString& placeholder, const QString& line) {
        return AddressPlaceholdersExpand(placeholder, line);
    };
    Pacer pacer;
    in.progress = [&pacer](int percent) {
        if (!pacer.due()) return;
        statusShow(QStringLiteral("eMail senden ... erstelle Liste ... ") + QString::number(percent) + u'%');
        pacer.letThrough();
    };
    MailRecipients r = MailRecipientsCollect(in);
    DebugLog(QStringLiteral("eMail senden: Liste ") + QString::number(r.count) + QStringLiteral(" x '") +
             r.list + u'\'');

    if (r.count == 0) {
        for (int n = 0; n < FieldCount; ++n) {
            const QString text = w.Feld(n).Text();
            if (EMailCheck(text)) {
                r.list = text;
                r.count = 1;
            }
        }
    }
    hourglass.reset();
    statusShow(QStringLiteral("eMail senden ..."));

    if (r.count > 1) {
        if (MailListTooLong(r.list)) {
            if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                clipboard->clear();
                clipboard->setText(r.list);
            }
        }
        if (MsgBox(MsgTextFormat(MailManyQuestion(r.count, r.list)), vbYesNo | vbQuestion, kTitle,
                   mailHelp()) != vbYes) {
            r.count = 1;
            r.list = r.currentEmail;
        }
        DebugLog(QStringLiteral("eMail senden: ") + QString::number(r.count) + QStringLiteral(" x '") +
                 r.list + u'\'');
    }
    if (r.count <= 1 && !EMailCheck(r.list)) {
        if (MsgBox(kInvalid, vbOKCancel | vbExclamation | vbDefaultButton2, kTitle, mailHelp()) != vbOK)
            r.list.clear();
    }

    QString mask = FileSettingRead(QStringLiteral("eMailMaske"));
    if (mask.isEmpty()) mask = QStringLiteral("eMail_Body.msk");
    QString body;
    const int current = liste.ListIndex();
    if (current >= 0) body = MaskApply(mask, liste.List(current));
    if (!PendingMailBody.isEmpty()) {
        body = PendingMailBody;
        PendingMailBody.clear();
    }
    const MailSubjectBody parts = MailSubjectSplit(body);

    QString to = r.list;
    QString bcc;
    if (r.count > 1) {
        const QString mainRecipient = mainRecipientAsk(r.count);
        if (EMailCheck(mainRecipient)) {
            bcc = r.list;
            to = mainRecipient;
        }
    }
    DebugLog(QStringLiteral("eMail senden: TO '") + to + u'\'');
    DebugLog(QStringLiteral("eMail senden: CC ''"));
    DebugLog(QStringLiteral("eMail senden: BC '") + bcc + u'\'');
    if (!to.isEmpty()) MailSend(to, parts.subject, parts.body, false, {}, {}, bcc);
    statusShow(QStringLiteral("Bereit"));
}
