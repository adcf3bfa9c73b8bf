#include "mail/NewsletterLog.h"

#include "common/Durations.h"
#include "common/NumberFormat.h"
#include "platform/VbRuntime.h"

namespace {

QString padded(double value) {
    return NumberFormatPadded(value, QStringLiteral("000000"));
}

QString count(double value) {
    return Format(value, QStringLiteral("#,##0"));
}

} // namespace

QString NewsletterStartLine(int total, qint64 previewChars, const QString& subject, const QString& attachment,
                            const QString& sender) {
    return QStringLiteral("Newsletter versenden #1 / Anzahl:") + padded(total) + QStringLiteral(" x Bytes:") +
           padded(double(previewChars)) + QStringLiteral(" / Betreff: ") + subject +
           QStringLiteral(" / Attachment: '") + attachment + QStringLiteral("' / Abs: ") + sender +
           QStringLiteral(" / Mailer: Intern");
}

QString NewsletterRecipientLine(const QString& address, const QString& subject, const QString& body) {
    return QStringLiteral(" / ") + address.toLower() + QStringLiteral(" / ") + subject.left(99) +
           QStringLiteral(" / ") +
           QString(body).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).left(255);
}

QString NewsletterEndLine() {
    return QStringLiteral("*** Newsletter abgeschlossen");
}

QString NewsletterRunningTitle(int remainingMails, double remainingSeconds) {
    QString title =
        QStringLiteral("eMails versenden läuft - noch ") + count(remainingMails) + QStringLiteral(" eMails");
    if (remainingSeconds > 0)
        title += QStringLiteral(" (ca. ") + DurationText(remainingSeconds, 1) + QStringLiteral(")");
    return title;
}

QString NewsletterDoneTitle(int sent, double elapsedSeconds) {
    return count(sent) + QStringLiteral(" eMails wurden in ") + DurationText(elapsedSeconds, 1) +
           QStringLiteral(" verarbeitet");
}

QString NewsletterResumeQuestion(int position, int entries) {
    return QStringLiteral("Beim letzten Newsletter versenden scheint es ein Problem gegeben zu haben. ") +
           QStringLiteral("Es wurden nur ") + count(position + 1) + QStringLiteral(" eMails versendet.~~") +
           QStringLiteral("Sollen nur die eMails von ") + count(position + 2) + QStringLiteral(" bis ") +
           count(entries) + QStringLiteral(" zum Versenden markiert werden?");
}
