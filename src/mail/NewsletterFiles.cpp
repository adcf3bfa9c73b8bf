#include "mail/NewsletterFiles.h"

#include "common/FilePaths.h"
#include "common/TextFiles.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr qsizetype kLongText = 32768;

} // namespace

QString NewsletterInputsText(const NewsletterInputs& inputs) {
    return inputs.subject + kCrLf + inputs.body + kCrLf;
}

NewsletterInputs NewsletterInputsParse(const QString& text) {
    const QStringList lines = textfile::splitLines(text);
    NewsletterInputs inputs;
    if (lines.isEmpty()) return inputs;
    inputs.subject = lines.first();
    QString body;
    for (qsizetype i = 1; i < lines.size(); ++i)
        body += lines.at(i) + kCrLf;
    while (body.endsWith(u'\r') || body.endsWith(u'\n'))
        body.chop(1);
    inputs.body = body;
    return inputs;
}

NewsletterInputs NewsletterInputsRead(const QString& path) {
    return NewsletterInputsParse(textfile::readAll(LocalPath(path)));
}

void NewsletterInputsWrite(const QString& path, const NewsletterInputs& inputs) {
    TextFileWrite(path, NewsletterInputsText(inputs));
}

void NewsletterAddressesWrite(const QString& path, const QStringList& addresses) {
    QString text;
    for (const QString& a : addresses)
        text += a + kCrLf;
    TextFileWrite(path, text);
}

QString NewsletterReadFailedText(const QString& path) {
    return QStringLiteral("Die Datei »") + path + QStringLiteral("« konnte nicht gelesen werden.");
}

QString NewsletterWriteFailedText(const QString& path) {
    return QStringLiteral("Die Datei »") + path +
           QStringLiteral("« konnte nicht geschrieben werden. Sie ist unverändert geblieben.");
}

QString NewsletterClipboardText(const QStringList& addresses, const QString& separator) {
    QString text;
    for (const QString& a : addresses)
        text += a + separator;
    return text;
}

QString NewsletterSeparator(const QString& stored) {
    return QString(stored).replace(u'~', kCrLf).replace(QStringLiteral("^t"), QStringLiteral("\t"));
}

QString NewsletterClipboardReport(int count, qsizetype textLength) {
    QString text = QStringLiteral("Es befinden sich ") + QString::number(count) +
                   QStringLiteral(" eMail in der Zwischenablage.");
    if (textLength > kLongText) {
        text += QStringLiteral("~~Alle eMails zusammen bilden einen sehr langen Text.~Eventuell kann Ihr "
                               "eMail-Programm nicht alle verarbeiten (") +
                QString::number(qint64(Round(double(textLength) * 100.0 / double(kLongText)))) +
                QStringLiteral("%).");
    }
    return text;
}
