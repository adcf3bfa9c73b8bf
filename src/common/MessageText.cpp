#include "common/MessageText.h"

#include "platform/Clock.h"
#include "platform/VbRuntime.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Every search starts behind the replacement just inserted, so the scan only
// ever looks at text that was passed in: replacing "a" by "aa" ends.
QString replaceEvery(const QString& text, const QString& find, const QString& with, bool ignoreCase) {
    if (text.isEmpty() || find.isEmpty()) return text;
    const QString haystack = ignoreCase ? LCase(text) : text;
    const QString needle = ignoreCase ? LCase(find) : find;
    // Most texts hold nothing to replace: they are returned without a copy.
    if (!haystack.contains(needle)) return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    qsizetype count = 0;
    qsizetype hit;
    while (count < text.size() && (hit = haystack.indexOf(needle, from)) >= 0) {
        result += QStringView(text).mid(from, hit - from);
        result += with;
        from = hit + find.size();
        ++count;
    }
    result += QStringView(text).mid(from);
    return result;
}

QString quoteAcuteAccents(QString text) {
    bool opening = true;
    for (QChar& c : text) {
        if (c == QChar(0x00B4)) {
            c = opening ? QChar(0x00BB) : QChar(0x00AB);
            opening = !opening;
        }
    }
    return text;
}

// A pair of backticks on one line becomes »...«; a lone one stays.
QString quoteBacktickPairs(QString text) {
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            open = -1;
        } else if (c == u'`') {
            if (open < 0) {
                open = i;
            } else {
                text[open] = QChar(0x00BB);
                text[i] = QChar(0x00AB);
                open = -1;
            }
        }
    }
    return text;
}

} // namespace

QString ReplaceAll(const QString& text, const QString& find, const QString& with) {
    return replaceEvery(text, find, with, true);
}

QString ReplaceAllExact(const QString& text, const QString& find, const QString& with) {
    return replaceEvery(text, find, with, false);
}

QString EmptyLinesCollapse(const QString& text) {
    const QString three = kCrLf + kCrLf + kCrLf;
    const QString two = kCrLf + kCrLf;
    QString result = text;
    for (int pass = 0; pass < 256 && result.contains(three); ++pass)
        result = ReplaceAll(result, three, two);
    return result;
}

QString MsgTextFormat(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString result = text.mid(start);
    if (result.isEmpty()) return result;
    result = ReplaceAll(result, QStringLiteral("~"), kCrLf);
    result = ReplaceAll(result, QStringLiteral("^t"), QStringLiteral("\t"));
    result = ReplaceAll(result, QStringLiteral("{datum}"), today().toString(QStringLiteral("dd.MM.yyyy")));
    result = ReplaceAll(result, QStringLiteral(" ") + kCrLf, kCrLf);
    result = quoteAcuteAccents(result);
    result = quoteBacktickPairs(result);
    return EmptyLinesCollapse(result);
}
