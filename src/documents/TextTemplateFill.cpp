/*
 * Fills a text or RTF file in place. DokumentErstellenTxt reads the document and the transfer
 * lines, TextTemplateFill replaces the placeholders key by key, and for RTF the values pass
 * through RtfValue and RtfHexEscaped first.
 */
#include "documents/TextTemplateFill.h"

#include "common/FilePaths.h"
#include "common/MessageText.h"
#include "common/TextFiles.h"
#include "platform/Codec.h"

#include <QFileInfo>

QString RtfHexEscaped(const QString& text) {
    QString out;
    for (QChar c : text) {
        if (c.unicode() < 128) {
            out += c;
            continue;
        }
        // "ß" has the code DF, so it becomes \'df; a one-digit code is padded to two.
        out += QStringLiteral("\\'") + QString::number(cp1252::toByte(c), 16).rightJustified(2, u'0');
    }
    return out;
}

QString RtfValue(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\' || c == u'{' || c == u'}') out += u'\\';
        out += c;
    }
    // A blank ends the control word, so a letter after the mark stays text.
    // Readers take the code page's characters only in their escaped form.
    out = RtfHexEscaped(out);
    // The paragraph codes come after the escaping, or the backslash of "\par " would be doubled:
    // "a{b^pc" gives "a\{b\par c".
    out.replace(QStringLiteral("^a"), QStringLiteral("\\par "), Qt::CaseInsensitive);
    out.replace(QStringLiteral("^p"), QStringLiteral("\\par "), Qt::CaseInsensitive);
    return out;
}

QString TextTemplateFill(const QString& text, const TransferLines& lines, bool rtf) {
    QString filled = text;
    for (const TransferLine& line : lines) {
        const QString placeholder = TransferPlaceholder(line.key);
        const QString value = rtf ? RtfValue(line.value) : line.value;
        // A value that holds the placeholder of a later key is filled in turn.
        filled = ReplaceAll(filled, placeholder, value);
        if (!rtf) continue;
        const QString escaped = RtfHexEscaped(placeholder);
        if (escaped != placeholder) filled = ReplaceAll(filled, escaped, value);
    }
    return filled;
}

bool DokumentErstellenTxt(const QString& path) {
    if (!FileExists(path)) return true;
    const QString text = TextFileRead(path);
    const TransferLines lines = TransferLinesRead();
    const bool rtf = QFileInfo(path).suffix().toLower() == u"rtf";
    // Both reads are done before this write, so an error in them leaves the file untouched.
    TextFileWrite(path, TextTemplateFill(text, lines, rtf));
    return false;
}
