// Number conversion and rounding of the runtime: Val, CStr, CDbl, CInt, CLng,
// Round, Fix, Int, IsNumeric.
#include "VbError.h"
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kInvalidCall = 5;
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;

int hexDigit(QChar c) {
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    return -1;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "&H1F", "&O17" or "&17" from position 0 of text; the digits end at the
// first character that is not one. Four-digit values are 16-bit, longer ones
// 32-bit two's complement, as the runtime's integer literals.
std::optional<double> parseRadix(const QString& text, bool wholeText) {
    if (text.size() < 2 || text[0] != u'&') return std::nullopt;
    int pos = 1;
    int base = 8;
    if (text[1] == u'h' || text[1] == u'H') {
        base = 16;
        pos = 2;
    } else if (text[1] == u'o' || text[1] == u'O') {
        pos = 2;
    }
    quint64 value = 0;
    int digits = 0;
    for (; pos < text.size(); ++pos) {
        const int d = hexDigit(text[pos]);
        if (d < 0 || d >= base) break;
        value = value * base + d;
        if (value > 0xFFFFFFFFull) throw VbError(kOverflow);
        ++digits;
    }
    if (wholeText && (digits == 0 || pos != text.size())) return std::nullopt;
    if (value <= 0xFFFF) return double(qint16(quint16(value)));
    return double(qint32(quint32(value)));
}

double checkedDouble(const QString& cText) {
    // Whole numbers of up to 15 digits (bank codes, counters, positions) are
    // exact in a double: no parse through the C locale needed.
    const qsizetype sign = !cText.isEmpty() && (cText[0] == u'-' || cText[0] == u'+') ? 1 : 0;
    const qsizetype digits = cText.size() - sign;
    if (digits > 0 && digits <= 15 &&
        std::all_of(cText.begin() + sign, cText.end(), [](QChar c) { return isDigit(c); })) {
        qint64 whole = 0;
        for (qsizetype i = sign; i < cText.size(); ++i)
            whole = whole * 10 + (cText[i].unicode() - u'0');
        return sign && cText[0] == u'-' ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double v = cText.toDouble(&ok);
    if (!std::isfinite(v)) throw VbError(kOverflow);
    return ok ? v : 0.0;
}

} // namespace

namespace vbdetail {

double roundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<double> parseGermanNumber(const QString& input) {
    const QString text = Trim(input);
    if (text.startsWith(u'&')) return parseRadix(text, true);
    QString c; // the number in C notation for toDouble
    int pos = 0;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) c += text[pos++];
    int digits = 0;
    while (pos < text.size()) {
        if (isDigit(text[pos])) {
            c += text[pos++];
            ++digits;
        } else if (text[pos] == u'.' && digits > 0 && pos + 1 < text.size() && isDigit(text[pos + 1])) {
            ++pos; // grouping points are ignored wherever they stand, as the runtime does
        } else {
            break;
        }
    }
    if (pos < text.size() && text[pos] == u',') {
        c += u'.';
        ++pos;
        while (pos < text.size() && isDigit(text[pos])) {
            c += text[pos++];
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    if (pos < text.size() && (text[pos] == u'e' || text[pos] == u'E')) {
        c += u'e';
        ++pos;
        if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) c += text[pos++];
        int expDigits = 0;
        while (pos < text.size() && isDigit(text[pos])) {
            c += text[pos++];
            ++expDigits;
        }
        if (expDigits == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    return checkedDouble(c);
}

} // namespace vbdetail

double Val(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar ch : text)
        if (ch != u' ' && ch != u'\t' && ch != u'\n') s += ch;
    if (s.startsWith(u'&')) return parseRadix(s, false).value_or(0.0);
    QString c;
    int pos = 0;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) c += s[pos++];
    int digits = 0;
    while (pos < s.size() && isDigit(s[pos])) {
        c += s[pos++];
        ++digits;
    }
    if (pos < s.size() && s[pos] == u'.') {
        c += s[pos++];
        while (pos < s.size() && isDigit(s[pos])) {
            c += s[pos++];
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    if (pos + 1 < s.size() && (s[pos] == u'e' || s[pos] == u'E' || s[pos] == u'd' || s[pos] == u'D')) {
        int p = pos + 1;
        QString exponent = QStringLiteral("e");
        if (s[p] == u'+' || s[p] == u'-') exponent += s[p++];
        int expDigits = 0;
        while (p < s.size() && isDigit(s[p])) {
            exponent += s[p++];
            ++expDigits;
        }
        if (expDigits > 0) c += exponent;
    }
    return checkedDouble(c);
}

namespace {

// Fifteen significant digits, as the runtime converts a double to text, with
// the given decimal sign; `leadingZero` false drops the 0 before the sign of
// a fraction (Str writes .5, CStr 0,5).
QString numberToText(double value, QChar decimal, bool leadingZero) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (value == 0) return QStringLiteral("0");
    const QString e = QString::number(value, 'e', 14);
    const bool negative = e.startsWith(u'-');
    const int ePos = e.indexOf(u'e');
    QString mantissa = e.mid(negative ? 1 : 0, ePos - (negative ? 1 : 0)).remove(u'.');
    const int exponent = e.mid(ePos + 1).toInt();
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    QString result;
    if (exponent >= 15 || exponent < -4) {
        result = mantissa.left(1);
        if (mantissa.size() > 1) result += decimal + mantissa.mid(1);
        result += (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                  QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent < 0) {
        result = (leadingZero ? QStringLiteral("0") : QString()) + decimal + QString(-exponent - 1, u'0') +
                 mantissa;
    } else if (mantissa.size() <= exponent + 1) {
        result = mantissa + QString(exponent + 1 - mantissa.size(), u'0');
    } else {
        result = mantissa.left(exponent + 1) + decimal + mantissa.mid(exponent + 1);
    }
    return negative ? u'-' + result : result;
}

} // namespace

QString CStr(double value) {
    return numberToText(value, u',', true);
}

QString Str(double value) {
    const QString text = numberToText(value, u'.', false);
    return text.startsWith(u'-') ? text : u' ' + text;
}

double CDbl(const QString& text) {
    const auto value = vbdetail::parseGermanNumber(text);
    if (!value) throw VbError(kTypeMismatch, text);
    return *value;
}

bool IsNumeric(const QString& text) {
    try {
        return vbdetail::parseGermanNumber(text).has_value();
    } catch (const VbError&) {
        return true; // too large for a double is still a number
    }
}

int CInt(double value) {
    const double r = vbdetail::roundHalfEven(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw VbError(kOverflow);
    return int(r);
}

qint32 CLng(double value) {
    const double r = vbdetail::roundHalfEven(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw VbError(kOverflow);
    return qint32(r);
}

double Round(double value, int digits) {
    if (digits < 0) throw VbError(kInvalidCall);
    if (!std::isfinite(value) || digits > 22) return value;
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return vbdetail::roundHalfEven(scaled) / scale;
}

namespace {
int toInt(double whole) {
    if (!(whole >= double(std::numeric_limits<int>::min()) &&
          whole <= double(std::numeric_limits<int>::max())))
        throw VbError(kOverflow);
    return int(whole);
}
} // namespace

int Fix(double value) {
    return toInt(std::trunc(value));
}
int Int(double value) {
    return toInt(std::floor(value));
}
