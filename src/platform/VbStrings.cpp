// String functions of the runtime: searching and comparing with binary or
// text compare, case folding, cutting, padding, replacing.
#include "Codec.h"
#include "VbError.h"
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

namespace {

constexpr int kInvalidCall = 5;

void checkCompare(int compare) {
    if (compare != vbBinaryCompare && compare != vbTextCompare) throw VbError(kInvalidCall);
}

bool sameChar(QChar a, QChar b, int compare) {
    return a == b || (compare == vbTextCompare && vbdetail::foldCase(a) == vbdetail::foldCase(b));
}

bool matchesAt(const QString& s, int pos, const QString& find, int compare) {
    for (int i = 0; i < find.size(); ++i)
        if (!sameChar(s[pos + i], find[i], compare)) return false;
    return true;
}

// 0-based index of find in s from 0-based from on, -1 when missing.
int indexOf(const QString& s, const QString& find, int from, int compare) {
    for (int pos = from; pos + find.size() <= s.size(); ++pos)
        if (matchesAt(s, pos, find, compare)) return pos;
    return -1;
}

// The primary sort key of text compare: case ignored, umlauts and other
// accented letters beside their base letter, ß as "ss" (German sorting).
QString primaryKey(const QString& s) {
    QString key;
    key.reserve(s.size());
    for (QChar c : s) {
        const QChar lower = c.toLower();
        if (lower == u'ß') {
            key += QStringLiteral("ss");
            continue;
        }
        const QString decomposed = lower.decomposition();
        if (lower.decompositionTag() == QChar::Canonical && !decomposed.isEmpty())
            key += decomposed[0];
        else
            key += lower;
    }
    return key;
}

int sign(int v) {
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

} // namespace

int InStr(const QString& s1, const QString& s2, int compare) {
    return InStr(1, s1, s2, compare);
}

int InStr(int start, const QString& s1, const QString& s2, int compare) {
    if (start < 1) throw VbError(kInvalidCall);
    checkCompare(compare);
    if (s1.isEmpty() || start > s1.size() + 1) return 0;
    if (s2.isEmpty()) return start;
    return indexOf(s1, s2, start - 1, compare) + 1;
}

int InStrRev(const QString& s1, const QString& s2, int start, int compare) {
    if (start == 0 || start < -1) throw VbError(kInvalidCall);
    checkCompare(compare);
    if (s1.isEmpty()) return 0;
    if (start == -1) start = int(s1.size());
    if (start > s1.size()) return 0;
    if (s2.isEmpty()) return start;
    for (int pos = start - int(s2.size()); pos >= 0; --pos)
        if (matchesAt(s1, pos, s2, compare)) return pos + 1;
    return 0;
}

int StrComp(const QString& a, const QString& b, int compare) {
    checkCompare(compare);
    if (compare == vbBinaryCompare) return sign(QString::compare(a, b, Qt::CaseSensitive));
    if (const int primary = sign(QString::compare(primaryKey(a), primaryKey(b)))) return primary;
    // Equal letters: the unaccented form sorts first.
    return sign(QString::compare(LCase(a), LCase(b)));
}

// One character for one; a character of the code page keeps its case where
// the other case is not in it (µ would become a Greek capital, saved as "?").
static QChar mapCase(QChar c, QChar mapped) {
    return cp1252::toByte(c) != '?' && cp1252::toByte(mapped) == '?' ? c : mapped;
}

// ASCII letters (nearly every character) change case within ASCII, which
// the code page holds both ways: no table look-up for them.
QString LCase(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u < 128)
            c = u >= u'A' && u <= u'Z' ? QChar(u + 32) : c;
        else
            c = mapCase(c, c.toLower());
    }
    return result;
}

QString UCase(const QString& s) {
    QString result = s;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u < 128)
            c = u >= u'a' && u <= u'z' ? QChar(u - 32) : c;
        else
            c = mapCase(c, c.toUpper());
    }
    return result;
}

QString Left(const QString& s, int n) {
    if (n < 0) throw VbError(kInvalidCall);
    return s.left(n);
}

QString Right(const QString& s, int n) {
    if (n < 0) throw VbError(kInvalidCall);
    return s.right(n);
}

QString Mid(const QString& s, int start, int length) {
    if (start < 1 || length < -1) throw VbError(kInvalidCall);
    if (start > s.size()) return {};
    return s.mid(start - 1, length);
}

QString LTrim(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    return s.left(n);
}

QString Trim(const QString& s) {
    // Both ends found first: a text without blanks at its ends, as nearly
    // every one is, is handed back as it is instead of copied twice.
    qsizetype first = 0, end = s.size();
    while (first < end && s[first] == u' ')
        ++first;
    while (end > first && s[end - 1] == u' ')
        --end;
    return first == 0 && end == s.size() ? s : s.mid(first, end - first);
}

QString Space(int n) {
    return String(n, u' ');
}

QString String(int n, QChar c) {
    if (n < 0) throw VbError(kInvalidCall);
    return QString(n, c);
}

QString Replace(const QString& text, const QString& find, const QString& with, int start, int count,
                int compare) {
    if (start < 1 || count < -1) throw VbError(kInvalidCall);
    checkCompare(compare);
    // As the runtime, the result begins at start.
    if (start > text.size()) return {};
    const QString s = text.mid(start - 1);
    if (find.isEmpty() || count == 0) return s;
    QString result;
    int from = 0;
    int done = 0;
    while (count == -1 || done < count) {
        const int at = indexOf(s, find, from, compare);
        if (at < 0) break;
        result += QStringView(s).mid(from, at - from);
        result += with;
        from = at + int(find.size());
        ++done;
    }
    result += QStringView(s).mid(from);
    return result;
}

QString StrReverse(const QString& s) {
    QString result = s;
    std::reverse(result.begin(), result.end());
    return result;
}
