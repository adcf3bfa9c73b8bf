/*
 * Turns an INI file's bytes into text and lines and back, and compares names without regard to
 * case. readText decodes, splitKeepingEnds cuts, and joined puts the pieces together to the same
 * text. foldName makes the form that sameFoldedName expects as its second argument.
 */
#include "env/ini/IniText.h"

#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

#include <QFile>

namespace inifile {

QString lineEndText(const QString& text, qsizetype at, qsizetype length) {
    static const QString crlf = QStringLiteral("\r\n");
    if (length == 2) return crlf;
    return text.mid(at, length);
}

std::vector<Line> splitKeepingEnds(const QString& text) {
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = textfile::lineEndAt(text, start);
        lines.push_back({text.mid(start, end - start), lineEndText(text, end, length)});
        start = end + length;
        // Length 0 means no line end was found: the unterminated last line has just been stored.
        // Text that ends in a line end leaves by the loop condition instead, so "a\r\n" gives one
        // line and no empty second one.
        if (length == 0) break;
    }
    return lines;
}

std::optional<QString> readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = f.readAll();
    // A read that breaks off still returns the bytes it got; they must not pass for the whole
    // file.
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return cp1252::decode(bytes);
}

bool sameFoldedName(QStringView name, const QString& folded) {
    if (name.size() != folded.size()) {
        // Folding keeps the length of ASCII names; only others may differ.
        if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 128; })) return false;
        return foldName(name.toString()) == folded;
    }
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // The in-place comparison knows only A to Z, so the first other letter hands the whole
        // name to foldName.
        if (c >= 128) return foldName(name.toString()) == folded;
        const char16_t lower = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
        if (lower != folded[i].unicode()) return false;
    }
    return true;
}

QString joined(const std::vector<Line>& lines) {
    qsizetype size = 0;
    for (const Line& l : lines)
        size += l.text.size() + l.end.size();
    QString text;
    text.reserve(size);
    for (const Line& l : lines) {
        text += l.text;
        text += l.end;
    }
    return text;
}

QString foldName(const QString& name) {
    bool upper = false;
    for (QChar c : name) {
        if (c.unicode() >= 128) return LCase(name);
        upper = upper || (c >= u'A' && c <= u'Z');
    }
    // ASCII: only A to Z change, and a name without them is its own fold.
    if (!upper) return name;
    QString folded = name;
    for (QChar& c : folded)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    return folded;
}

} // namespace inifile
