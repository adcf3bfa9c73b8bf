#include "printing/EnvelopeLog.h"

#include "common/MessageText.h"
#include "env/ActivityLog.h"
#include "env/Folders.h"
#include "env/Ini.h"
#include "templates/AddressTemplates.h"

namespace {

QString joined(const QString& text) {
    return ReplaceAllExact(text, QStringLiteral("\r\n"), QStringLiteral("; "));
}

// Stands for the recipient while the template is filled; a private-use
// character that no placeholder reads.
const QString kRecipientMark = QString(QChar(0xE000)) + QStringLiteral("Empf") + QChar(0xE000);

} // namespace

QString EnvelopeLogText(const QString& templateText, const QString& mode, const QString& recipient,
                        const QString& sender, const QString& recordLine) {
    QString text = ReplaceAll(templateText, QStringLiteral("{Modus}"), mode.trimmed());
    text = ReplaceAll(text, QStringLiteral("{Empfänger}"), kRecipientMark);
    text = ReplaceAll(text, QStringLiteral("{Absender}"), joined(sender));
    text = TemplateFill(text, recordLine);
    return ReplaceAllExact(text, kRecipientMark, joined(recipient));
}

QString EnvelopeLogPath() {
    return DataFolder() + QStringLiteral("/Log_Umschlag.txt");
}

void EnvelopeLogWrite(const QString& mode, const QString& recipient, const QString& sender,
                      const QString& recordLine) {
    const QString templateText = IniRead(QString(), QString(), QStringLiteral("Umschlag_Logbuch"),
                                         QStringLiteral("{Empfänger} / {Absender} / {Modus} / {User}"));
    UseLogWrite(EnvelopeLogText(templateText, mode, recipient, sender, recordLine), EnvelopeLogPath());
}
