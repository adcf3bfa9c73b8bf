#include "services/MailHeaders.h"

#include <QRegularExpression>

namespace {

bool isPlainAscii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 126) return false;
    return true;
}

// Encoded words of at most 75 characters each (RFC 2047), never cutting a
// UTF-8 sequence, joined by a folding line break.
QByteArray encodedWords(const QString& text) {
    static const QByteArray prefix = "=?UTF-8?B?";
    static const QByteArray suffix = "?=";
    // 75 - 12 characters of frame leave 63 of Base64: 45 bytes of text.
    constexpr int maxBytes = 45;
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    while (start < utf8.size()) {
        qsizetype end = std::min(start + maxBytes, utf8.size());
        // Back off to the start of a character: continuation bytes are 10xxxxxx.
        while (end < utf8.size() && end > start && (uchar(utf8[end]) & 0xC0) == 0x80)
            --end;
        if (!out.isEmpty()) out += "\r\n ";
        out += prefix + utf8.mid(start, end - start).toBase64() + suffix;
        start = end;
    }
    return out;
}

} // namespace

QString HeaderTextClean(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() < 32 || c.unicode() == 127 || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u' ';
    return out;
}

QByteArray HeaderValueEncode(const QString& text) {
    const QString clean = HeaderTextClean(text);
    // A plain text that looks like an encoded word would be decoded by the
    // reader: encode it, so that it arrives as typed.
    if (isPlainAscii(clean) && !clean.contains(QLatin1String("=?"))) return clean.toUtf8();
    return encodedWords(clean);
}

QByteArray HeaderMailbox(const QString& name, const QString& address) {
    const QByteArray addr = HeaderTextClean(address).trimmed().toUtf8();
    const QString display = HeaderTextClean(name).trimmed();
    if (display.isEmpty()) return addr;
    QByteArray phrase;
    if (isPlainAscii(display) && !display.contains(QLatin1String("=?"))) {
        QByteArray quoted = display.toUtf8();
        quoted.replace("\\", "\\\\").replace("\"", "\\\"");
        phrase = '"' + quoted + '"';
    } else {
        phrase = encodedWords(display);
    }
    return addr.isEmpty() ? phrase : phrase + " <" + addr + '>';
}

QStringList AddressListSplit(const QString& list) {
    static const QRegularExpression separators(QStringLiteral("[,;]"));
    QStringList out;
    for (const QString& part : list.split(separators)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) out << trimmed;
    }
    return out;
}
