// Format for numbers and texts, and the choice between number, date and text
// formatting. Digits, separators and rounding follow the runtime under German
// regional settings: "." groups thousands, "," starts the decimals, halves
// are rounded away from zero on the value's 15 significant digits.
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

#include <cmath>
#include <vector>

namespace {

struct NumToken {
    enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
    QString text;
    bool isDigit() const { return kind == Zero || kind == Hash; }
};

// Calls visit(char, escaped) for each mask character; quoted and
// backslashed characters are escaped.
template <typename Visit> void scanMask(const QString& mask, Visit visit) {
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'\\') {
            if (i + 1 < mask.size()) visit(mask[++i], true);
        } else if (mask[i] == u'"') {
            for (++i; i < mask.size() && mask[i] != u'"'; ++i)
                visit(mask[i], true);
        } else {
            visit(mask[i], false);
        }
    }
}

std::vector<QString> splitSections(const QString& mask) {
    std::vector<QString> sections(1);
    bool quoted = false;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u';' && !quoted) {
            sections.emplace_back();
            continue;
        }
        if (c == u'"') quoted = !quoted;
        sections.back() += c;
        if (c == u'\\' && !quoted && i + 1 < mask.size()) sections.back() += mask[++i];
    }
    return sections;
}

std::vector<NumToken> tokenize(const QString& section) {
    std::vector<NumToken> tokens;
    bool seenPoint = false;
    scanMask(section, [&](QChar c, bool escaped) {
        NumToken::Kind kind = NumToken::Literal;
        if (!escaped) {
            if (c == u'0')
                kind = NumToken::Zero;
            else if (c == u'#')
                kind = NumToken::Hash;
            else if (c == u'.' && !seenPoint)
                kind = NumToken::Point;
            else if (c == u',')
                kind = NumToken::Comma;
            else if (c == u'%')
                kind = NumToken::Percent;
        }
        seenPoint = seenPoint || kind == NumToken::Point;
        if (kind == NumToken::Literal && !tokens.empty() && tokens.back().kind == NumToken::Literal)
            tokens.back().text += c;
        else
            tokens.push_back({kind, kind == NumToken::Percent ? QStringLiteral("%") : QString(c)});
    });
    return tokens;
}

// The digits of value times 10^shift rounded half away from zero to
// `decimals` places: integer digits without leading zeros, and exactly
// `decimals` fraction digits. The shift moves the decimal point in the digits,
// so that "%" and a thousands comma cannot overflow or underflow the double.
std::pair<QString, QString> roundedDigits(double value, int decimals, int shift) {
    if (value == 0) return {QString(), QString(decimals, u'0')};
    const QString e = QString::number(value, 'e', 14);
    const int ePos = int(e.indexOf(u'e'));
    QString digits = e.left(ePos).remove(u'.');
    int point = e.mid(ePos + 1).toInt() + 1 + shift; // digits before the decimal point
    if (point <= 0) {
        digits.prepend(QString(-point, u'0'));
        point = 0;
    }
    const int keep = point + decimals;
    if (digits.size() > keep) {
        const bool up = digits[keep] >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            for (; i >= 0 && digits[i] == u'9'; --i)
                digits[i] = u'0';
            if (i >= 0) {
                digits[i] = QChar(digits[i].unicode() + 1);
            } else {
                digits.prepend(u'1');
                ++point;
            }
        }
    }
    digits += QString(qMax(0, point + decimals - int(digits.size())), u'0');
    QString integer = digits.left(point);
    while (integer.startsWith(u'0'))
        integer.remove(0, 1);
    return {integer, digits.mid(point, decimals)};
}

QString groupThousands(const QString& digits) {
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += u'.';
        out += digits[i];
    }
    return out;
}

QString formatSection(double value, const QString& section, bool writeSign) {
    const std::vector<NumToken> tokens = tokenize(section);
    int first = -1, pointAt = -1;
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (first < 0 && (tokens[i].isDigit() || tokens[i].kind == NumToken::Point)) first = i;
        if (tokens[i].kind == NumToken::Point) pointAt = i;
    }
    QString prefix;
    const double v = std::fabs(value);
    int shift = 0; // powers of ten the value is scaled by
    for (int i = 0; i < int(tokens.size()); ++i) {
        if (tokens[i].kind == NumToken::Percent) shift += 2;
        if ((first < 0 || i < first) &&
            (tokens[i].kind == NumToken::Literal || tokens[i].kind == NumToken::Percent))
            prefix += tokens[i].text;
    }
    if (first < 0) return prefix;
    const int intEnd = pointAt < 0 ? int(tokens.size()) : pointAt;

    // Integer part: grouping commas stand between digit places, commas after
    // the last digit place divide by 1000 each.
    int lastIntDigit = -1, minInt = 0, zeroSeen = 0;
    for (int i = first; i < intEnd; ++i)
        if (tokens[i].isDigit()) lastIntDigit = i;
    bool grouping = false;
    bool interspersed = false;
    for (int i = first; i < intEnd; ++i) {
        const NumToken& t = tokens[i];
        if (t.kind == NumToken::Zero) zeroSeen = 1;
        if (t.isDigit() && zeroSeen) ++minInt;
        if (t.kind == NumToken::Comma) {
            if (i < lastIntDigit)
                grouping = true;
            else
                shift -= 3;
        }
        if (t.kind == NumToken::Literal && i < lastIntDigit) interspersed = true;
    }
    int decimals = 0, minFrac = 0;
    if (pointAt >= 0)
        for (int i = pointAt + 1; i < int(tokens.size()); ++i)
            if (tokens[i].isDigit()) {
                ++decimals;
                if (tokens[i].kind == NumToken::Zero) minFrac = decimals;
            }

    auto [integer, fraction] = roundedDigits(v, decimals, shift);
    while (fraction.size() > minFrac && fraction.endsWith(u'0'))
        fraction.chop(1);
    const bool isZero = integer.isEmpty() && fraction.count(u'0') == fraction.size();
    if (integer.size() < minInt) integer.prepend(QString(minInt - integer.size(), u'0'));
    const QString grouped = grouping && !interspersed ? groupThousands(integer) : integer;

    // Digits fill the digit places from the right; the leftmost takes the rest.
    QString intText;
    int digitsLeft = int(integer.size());
    int firstIntDigit = -1;
    for (int i = first; i < intEnd && firstIntDigit < 0; ++i)
        if (tokens[i].isDigit()) firstIntDigit = i;
    for (int i = intEnd - 1; i >= first; --i) {
        const NumToken& t = tokens[i];
        if (t.kind == NumToken::Literal || t.kind == NumToken::Percent) {
            intText.prepend(t.text);
        } else if (t.isDigit()) {
            if (!interspersed) {
                if (i == lastIntDigit) intText.prepend(grouped);
            } else if (i == firstIntDigit) {
                intText.prepend(integer.left(digitsLeft));
                digitsLeft = 0;
            } else if (digitsLeft > 0) {
                intText.prepend(integer[--digitsLeft]);
            }
        }
    }
    QString fracText;
    if (pointAt >= 0) {
        fracText = QStringLiteral(",");
        int next = 0;
        for (int i = pointAt + 1; i < int(tokens.size()); ++i) {
            const NumToken& t = tokens[i];
            if (t.isDigit()) {
                if (next < fraction.size()) fracText += fraction[next++];
            } else if (t.kind != NumToken::Comma && t.kind != NumToken::Point) {
                fracText += t.text;
            }
        }
    }
    const QString sign = writeSign && value < 0 && !isZero ? QStringLiteral("-") : QString();
    return sign + prefix + intText + fracText;
}

struct NamedFormat {
    const char16_t* name;
    const char16_t* mask;
};

const char16_t* namedMask(const QString& mask, const NamedFormat* table, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (mask.compare(QStringView(table[i].name), Qt::CaseInsensitive) == 0) return table[i].mask;
    return nullptr;
}

const NamedFormat kNamedNumbers[] = {
    {u"Fixed", u"0.00"},
    {u"Standard", u"#,##0.00"},
    {u"Percent", u"0.00%"},
    {u"Currency", u"#,##0.00 €;-#,##0.00 €"},
    {u"Yes/No", u"\"Ja\";\"Ja\";\"Nein\""},
    {u"True/False", u"\"Wahr\";\"Wahr\";\"Falsch\""},
    {u"On/Off", u"\"Ein\";\"Ein\";\"Aus\""},
};

const NamedFormat kNamedDates[] = {
    {u"General Date", u"c"},        {u"Long Date", u"dddd, d. mmmm yyyy"}, {u"Medium Date", u"dd. mmm yy"},
    {u"Short Date", u"dd.mm.yyyy"}, {u"Long Time", u"hh:nn:ss"},           {u"Medium Time", u"hh:nn"},
    {u"Short Time", u"hh:nn"},
};

const char16_t* namedDateMask(const QString& mask) {
    return namedMask(mask, kNamedDates, std::size(kNamedDates));
}

bool isNamedNumberMask(const QString& mask) {
    return namedMask(mask, kNamedNumbers, std::size(kNamedNumbers)) ||
           mask.compare(u"General Number", Qt::CaseInsensitive) == 0;
}

} // namespace

namespace vbdetail {

// Whether the mask has unescaped characters of `kinds` and no digit places.
static bool hasPlaceholdersBut(const QString& mask, QStringView kinds) {
    if (isNamedNumberMask(mask)) return false;
    bool digits = false, found = false;
    scanMask(mask, [&](QChar c, bool escaped) {
        if (escaped) return;
        digits = digits || c == u'0' || c == u'#';
        found = found || kinds.contains(c);
    });
    return found && !digits;
}

bool isDateMask(const QString& mask) {
    return namedDateMask(mask) || hasPlaceholdersBut(mask, u"dmyhnswqcDMYHNSWQC");
}

bool isTextMask(const QString& mask) {
    return hasPlaceholdersBut(mask, u"@&<>!");
}

QString formatNumber(double value, const QString& mask) {
    if (!std::isfinite(value)) return CStr(value);
    if (const char16_t* named = namedMask(mask, kNamedNumbers, std::size(kNamedNumbers)))
        return formatNumber(value, QString::fromUtf16(named));
    if (mask.compare(u"General Number", Qt::CaseInsensitive) == 0 || mask.isEmpty()) return CStr(value);
    const std::vector<QString> sections = splitSections(mask);
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(value, sections[1], false);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(value, sections[2], false);
    return formatSection(value, sections[0], true);
}

// "@" a character or a blank, "&" a character or nothing, filled from the
// right unless "!" asks for left to right; "<" and ">" change the case.
QString formatText(const QString& value, const QString& mask) {
    const std::vector<QString> sections = splitSections(mask);
    const QString section = value.isEmpty() && sections.size() >= 2 ? sections[1] : sections[0];
    struct Slot {
        bool placeholder;
        QChar kind;
        QString text;
    };
    std::vector<Slot> places;
    bool lower = false, upper = false, leftToRight = false;
    scanMask(section, [&](QChar c, bool escaped) {
        if (!escaped && (c == u'@' || c == u'&')) {
            places.push_back({true, c, {}});
        } else if (!escaped && c == u'<') {
            lower = true;
        } else if (!escaped && c == u'>') {
            upper = true;
        } else if (!escaped && c == u'!') {
            leftToRight = true;
        } else {
            places.push_back({false, c, QString(c)});
        }
    });
    QString text = upper ? UCase(value) : lower ? LCase(value) : value;
    int placeholders = 0;
    for (const Slot& s : places)
        placeholders += s.placeholder ? 1 : 0;
    if (placeholders == 0) {
        QString out = text;
        for (const Slot& s : places)
            out += s.text;
        return out;
    }
    // Characters beyond the placeholders go with the outermost one.
    const int extra = qMax(0, int(text.size()) - placeholders);
    int taken = 0;
    int seen = 0;
    QString out;
    for (const Slot& s : places) {
        if (!s.placeholder) {
            out += s.text;
            continue;
        }
        ++seen;
        if (leftToRight) {
            const int n = seen == placeholders ? int(text.size()) - taken : (taken < text.size() ? 1 : 0);
            if (n > 0) {
                out += text.mid(taken, n);
                taken += n;
            } else if (s.kind == u'@') {
                out += u' ';
            }
        } else {
            // Right to left: the first placeholders stay empty while the text is short.
            const int missing = placeholders - int(text.size());
            if (seen <= missing) {
                if (s.kind == u'@') out += u' ';
            } else {
                const int n = seen == 1 ? extra + 1 : 1;
                out += text.mid(taken, n);
                taken += n;
            }
        }
    }
    return out;
}

} // namespace vbdetail

QString Format(double value, const QString& mask) {
    if (const char16_t* named = namedDateMask(mask))
        return vbdetail::formatDate(vbdetail::fromSerial(value), QString::fromUtf16(named));
    if (vbdetail::isTextMask(mask)) return vbdetail::formatText(CStr(value), mask);
    if (vbdetail::isDateMask(mask)) return vbdetail::formatDate(vbdetail::fromSerial(value), mask);
    return vbdetail::formatNumber(value, mask);
}

QString Format(const QDateTime& value, const QString& mask) {
    // A date that could not be read has no text, rather than day zero.
    if (!value.isValid()) return QString();
    if (mask.isEmpty()) return vbdetail::formatDate(value, QStringLiteral("c"));
    if (const char16_t* named = namedDateMask(mask))
        return vbdetail::formatDate(value, QString::fromUtf16(named));
    return vbdetail::formatDate(value, mask);
}

QString Format(const QDate& value, const QString& mask) {
    return Format(vbdetail::makeDateTime(value, QTime(0, 0)), mask);
}

QString Format(const QString& value, const QString& mask) {
    if (mask.isEmpty()) return value;
    if (vbdetail::isTextMask(mask)) return vbdetail::formatText(value, mask);
    const bool dateMask = vbdetail::isDateMask(mask);
    // A date text under a date mask is read as a date, not as a number with
    // grouping points.
    if (dateMask) {
        if (const auto date = vbdetail::parseGermanDate(value)) return Format(*date, mask);
    }
    try {
        if (const auto number = vbdetail::parseGermanNumber(value)) return Format(*number, mask);
    } catch (const std::exception&) {
        return value;
    }
    if (!dateMask) {
        if (const auto date = vbdetail::parseGermanDate(value))
            return vbdetail::formatNumber(double(QDate(1899, 12, 30).daysTo(date->date())) +
                                              date->time().msecsSinceStartOfDay() / 86400000.0,
                                          mask);
    }
    return value;
}
