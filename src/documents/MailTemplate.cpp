/*
 * Turns a text template into one mail and sends it to the current address. Lines are joined,
 * placeholders filled with sealed values and the text split at its first line break; only the body
 * then has its variables expanded, and the seals are opened last so that braces typed in a value
 * stay text.
 */
#include "documents/MailTemplate.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "records/AddressWindow.h"
#include "services/MailSend.h"
#include "templates/ValueSeals.h"
#include "templates/Variables.h"

#include <QStringList>

MailTemplateMail MailTemplateCompose(const QStringList& templateLines, const TransferLines& lines) {
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    for (const QString& line : templateLines)
        text += line + crlf;
    // These breaks also ensure that the search for the first line's end succeeds for a template
    // without lines.
    text += crlf + crlf;
    // A value is data: its braces and percent signs are never read as variables.
    for (const TransferLine& line : lines)
        text = ReplaceAll(text, TransferPlaceholder(line.key), ValueSeal(line.value, QStringLiteral("{%")));

    const qsizetype end = text.indexOf(crlf);
    MailTemplateMail mail;
    QString body;
    // Blanks before the "-" count only for the test: the subject starts at the
    // text's second character.
    if (CharsTrimLeft(text, QStringLiteral(" ")).startsWith(u'-')) {
        // "-Hallo", CR LF, "Text" has end = 6: the subject is the 5 characters "Hallo", the body
        // starts at 8.
        mail.subject = text.mid(1, end - 1);
        body = text.mid(end + 2);
    } else {
        mail.subject = text.left(end);
        body = text;
    }
    mail.subject = ValueSealsOpen(mail.subject);
    mail.body = ValueSealsOpen(VariablesExpand(LineBreaksTrim(body, false)));
    return mail;
}

bool DokumentErstellenEmail(const QString& path, bool sendNow) {
    if (!FileExists(path)) return true;
    const QStringList templateLines = textfile::readLines(path);
    const MailTemplateMail mail = MailTemplateCompose(templateLines, TransferLinesRead());
    MailSend(addressWindow().Feld(14).Text(), mail.subject, mail.body, sendNow);
    return false;
}
