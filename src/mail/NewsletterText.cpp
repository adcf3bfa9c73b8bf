#include "mail/NewsletterText.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "platform/VbRuntime.h"
#include "templates/Variables.h"

#include <cmath>

namespace {

constexpr int kNoWrap = 1024;

QString trailingBreaksRemoved(QString text) {
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QString bytes(qint64 value) {
    return UnitFormat(double(value), QStringLiteral("byte"));
}

QString count(qint64 value) {
    return Format(double(value), QStringLiteral("#,##0"));
}

} // namespace

QString NewsletterWrap(const QString& text, int width) {
    QString out = text;
    qsizetype mark = 0;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const qsizetype k = i + 1; // positions count from 1
        if (out.at(i) == u'\r') {
            mark = k;
        } else if (out.at(i) == u' ' && k - mark > width) {
            out[i] = u'~';
            mark = k;
        }
    }
    return out;
}

int NewsletterWrapWidth(const QString& stored) {
    const double value = ValOr(stored, 0);
    const int width = std::fabs(value) < 2147483647.0 ? int(value) : kNoWrap;
    return width <= 10 ? kNoWrap : width;
}

QString NewsletterPreview(const NewsletterPreviewInput& in) {
    QString text = VariablesExpand(in.text);
    for (int i = 0; i < FieldCount && i < in.captions.size(); ++i)
        text = ReplaceAll(text, u'{' + in.captions.at(i) + u'}', in.values[size_t(i)]);
    text = trailingBreaksRemoved(text);
    text.replace(u'\t', u' ');
    if (in.adjust) text = TextToAscii(text);
    if (in.body) text = MsgTextFormat(NewsletterWrap(text, in.width <= 10 ? kNoWrap : in.width));
    return text;
}

int NewsletterPreviewCursor(int inputCursor, int previewLength) {
    const double place = Round(double(inputCursor) * 1.05);
    return int(std::min<double>(place, double(previewLength)));
}

QString NewsletterSizeLine(const QString& attachmentPath, qint64 mailSize, int selectedCount) {
    QString line = QStringLiteral("Die Vorschau ");
    if (!attachmentPath.isEmpty()) line += QStringLiteral("+ »") + attachmentPath + QStringLiteral("« ");
    return line + u'(' + bytes(mailSize) + QStringLiteral(" x ") + count(selectedCount) +
           QStringLiteral(" = ") + bytes(mailSize * qint64(selectedCount)) + u')';
}

QString NewsletterCountLine(int selectedCount, int entries) {
    return QString::number(selectedCount) + QStringLiteral(" von ") + QString::number(entries) +
           QStringLiteral(" eMail-Adressen sind ausgewählt");
}

QString NewsletterInfoText(int checked, int entries, qint64 bodySize) {
    return QStringLiteral("Es sind ") + count(checked) + QStringLiteral(" von ") + count(entries) +
           QStringLiteral(" eMails zum Versand gewählt.~~") + QStringLiteral("Der eMail-Text ist ") +
           bytes(bodySize) + QStringLiteral(" lang.~~") + QStringLiteral("Es würden insgesamt ") +
           bytes(bodySize * qint64(checked)) + QStringLiteral(" versendet werden.~~");
}
