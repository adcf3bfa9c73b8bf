/*
 * Each entry is made by filling a template from the settings and passing the text, with a path in
 * the data folder, to the use log. The fill runs in a fixed order: mode, sealed recipient, sender,
 * then the record line's placeholders.
 */
#include "printing/EnvelopeLog.h"

#include "common/MessageText.h"
#include "env/ActivityLog.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "templates/AddressTemplates.h"
#include "templates/ValueSeals.h"

namespace {

// Keeps a multi-line address on one log line: "A\r\nB" becomes "A; B".
QString joined(const QString& text) {
    return ReplaceAllExact(text, QStringLiteral("\r\n"), QStringLiteral("; "));
}

} // namespace

QString EnvelopeLogText(const QString& templateText, const QString& mode, const QString& recipient,
                        const QString& sender, const QString& recordLine) {
    QString text = ReplaceAll(templateText, QStringLiteral("{Modus}"), mode.trimmed());
    // Sealed, the recipient's braces and percent signs are no placeholders to
    // the passes of the template; they come back as typed at the end.
    text = ReplaceAll(text, QStringLiteral("{Empfänger}"), ValueSeal(joined(recipient), SealableChars));
    // The sender goes in unsealed, so placeholders inside it are still open to the fill that
    // follows.
    text = ReplaceAll(text, QStringLiteral("{Absender}"), joined(sender));
    return TemplateFill(text, recordLine);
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
