#include "platform/Qpro32.h"

#include "platform/Codec.h"

#include <QDate>
#include <QRegularExpression>

QString Compact(const QString& text) {
    QString result = text;
    result.remove(u' ');
    return result;
}

int InCount(const QString& text, const QString& search) {
    if (search.isEmpty()) return 0;
    int count = 0;
    for (qsizetype at = text.indexOf(search); at >= 0; at = text.indexOf(search, at + search.size()))
        ++count;
    return count;
}

int ASCII(const QString& text) {
    return text.isEmpty() ? 0 : cp1252::toByte(text.back());
}

int PMatch(const QString& text) {
    if (!text.startsWith(u'(')) return 0;
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'(')
            ++depth;
        else if (text[i] == u')' && --depth == 0)
            return int(i + 1);
    }
    return 0;
}

int MinInt(int a, int b) {
    return a < b ? a : b;
}

int MaxInt(int a, int b) {
    return a > b ? a : b;
}

double Factorial(int n) {
    if (n < 0 || n > 170) return 0;
    double result = 1;
    for (int i = 2; i <= n; ++i)
        result *= i;
    return result;
}

int QInstrB(int start, const QString& text, const QString& search) {
    if (search.isEmpty() || start < 1) return 0;
    return int(text.lastIndexOf(search, qMin<qsizetype>(start, text.size()) - 1) + 1);
}

int Date2Num(const QString& monthDayYear) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(monthDayYear);
    if (!m.hasMatch()) return 0;
    const QDate date(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
    if (!date.isValid()) return 0;
    return int(QDate(1899, 12, 30).daysTo(date));
}
