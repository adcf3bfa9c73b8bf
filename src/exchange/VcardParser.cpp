/*
 * Turns the bytes of a vCard file into cards and answers queries for their properties. The bytes
 * are cut into physical lines, folded and soft-broken lines are joined, and each logical line
 * inside a card is split into name, parameters and value. Text is decoded value by value, because
 * one file may mix character sets. Values keep their backslash escapes until a query undoes them,
 * as the card's version decides what an escape means. Queries rank the matching properties by
 * preference and return pointers into the card's list, which hold only as long as that list is
 * unchanged.
 */
#include "exchange/VcardParser.h"

#include "platform/Codec.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

// CR LF, a lone CR and a lone LF each end a line, so "A\r\nB\rC" gives A, B and C. Blank lines
// stay as empty entries; a last line without a break is kept too.
QList<QByteArray> physicalLines(const QByteArray& data) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n') continue;
        lines << data.mid(start, i - start);
        // Without this skip a CR LF would leave an empty line behind each line, and continuations
        // would no longer reach the line they belong to.
        if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < data.size()) lines << data.mid(start);
    return lines;
}

// Where the name and parameters end: the first colon outside double quotes
// (a stray quote falls back to the first colon); -1 without a colon.
qsizetype headEnd(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return line.indexOf(':');
}

bool isQuotedPrintable(const QByteArray& line) {
    const qsizetype end = headEnd(line);
    // Only the part before the colon counts, so a value that merely mentions the encoding is not
    // taken for encoded.
    return end > 0 && line.left(end).toUpper().contains("QUOTED-PRINTABLE");
}

bool isCardBoundary(const QByteArray& line) {
    const QByteArray upper = line.trimmed().toUpper();
    return upper == "END:VCARD" || upper == "BEGIN:VCARD";
}

// Folded lines joined: a line that begins with a blank or TAB continues the
// one before without that character; a quoted-printable line ending in "="
// (a soft break) continues with the next line as it stands.
QList<QByteArray> logicalLines(const QList<QByteArray>& lines) {
    QList<QByteArray> out;
    bool softBreak = false;
    for (const QByteArray& line : lines) {
        // A value whose last line ends in "=" must not swallow the END:VCARD after it, or the
        // boundary would become part of the value.
        if (softBreak && !isCardBoundary(line)) {
            out.last().chop(1);
            out.last() += line;
        } else if (!out.isEmpty() && !line.isEmpty() && (line[0] == ' ' || line[0] == '\t')) {
            out.last() += line.mid(1);
        } else {
            out << line;
        }
        // Asked of the joined line, because the encoding is named only in its first piece; a run
        // of several soft breaks is followed this way. The first line always lands in out, so
        // last() has an element.
        softBreak = out.last().endsWith('=') && isQuotedPrintable(out.last());
    }
    return out;
}

// The pieces of `text` between the separators that stand outside double quotes.
QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> pieces;
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted) {
            pieces << text.mid(start, i - start);
            start = i + 1;
        }
    }
    pieces << text.mid(start);
    return pieces;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "=XX" as the byte it codes; an "=" without two hex digits stays as it is.
QByteArray quotedPrintableDecoded(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // The "=" needs two characters after it. "=4A" becomes 4 * 16 + 10 = 74, the letter J; an
        // "=4" at the end stays as it stands.
        if (in[i] == '=' && i + 2 < in.size()) {
            const int high = hexDigit(in[i + 1]);
            const int low = hexDigit(in[i + 2]);
            if (high >= 0 && low >= 0) {
                out += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// UTF-8 when asked for and valid, else Windows-1252 (which reads ISO-8859-1 too).
QString decoded(const QByteArray& bytes, bool utf8First) {
    if (isAscii(bytes)) return QString::fromLatin1(bytes);
    if (utf8First) {
        // Stateless, so that a sequence cut off at the end of the value counts as an error rather
        // than waiting for more bytes.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        if (!utf8.hasError()) return text;
    }
    return cp1252::decode(bytes);
}

bool isUtf8Charset(const QByteArray& charset) {
    return charset == "UTF-8" || charset == "UTF8";
}

bool isSingleByteCharset(const QByteArray& charset) {
    return charset.startsWith("ISO-8859") || charset.startsWith("ISO8859") || charset == "WINDOWS-1252" ||
           charset == "CP1252" || charset == "LATIN1" || charset == "US-ASCII" || charset == "ASCII";
}

struct Line {
    QByteArray name;
    VcardProperty property;
};

// One logical line as its name and property; an empty name for a line
// without a colon.
Line parsedLine(const QByteArray& line, bool fileIsUtf8) {
    Line out;
    const qsizetype end = headEnd(line);
    if (end <= 0) return out;
    const QList<QByteArray> head = splitOutsideQuotes(line.left(end), ';');
    QByteArray name = head.first().trimmed().toUpper();
    if (const qsizetype dot = name.lastIndexOf('.'); dot >= 0) name = name.mid(dot + 1);
    const auto nameChar = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; };
    // Stray text with a colon, such as "see here: x", is dropped because its name holds a blank.
    if (name.isEmpty() || !std::all_of(name.begin(), name.end(), nameChar)) return out;
    bool quotedPrintable = false;
    QByteArray charset;
    QStringList types;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QByteArray parameter = head[i].trimmed();
        const qsizetype eq = parameter.indexOf('=');
        if (eq < 0) {
            const QByteArray upper = parameter.toUpper();
            if (upper == "QUOTED-PRINTABLE")
                quotedPrintable = true;
            else if (!parameter.isEmpty() && upper != "BASE64" && upper != "8BIT" && upper != "7BIT")
                types << QString::fromLatin1(parameter).toLower();
            continue;
        }
        const QByteArray key = parameter.left(eq).trimmed().toUpper();
        // Quotes go before the split at commas, so TYPE="voice,work" gives two types just as
        // TYPE=voice,work does.
        const QByteArray value = parameter.mid(eq + 1).trimmed().replace('"', QByteArray());
        if (key == "TYPE") {
            for (const QByteArray& type : value.split(','))
                if (!type.trimmed().isEmpty()) types << QString::fromLatin1(type.trimmed()).toLower();
        } else if (key == "ENCODING") {
            if (value.toUpper() == "QUOTED-PRINTABLE") quotedPrintable = true;
        } else if (key == "CHARSET") {
            charset = value.toUpper();
        } else if (key == "VALUE") {
            out.property.valueType = QString::fromLatin1(value).toLower();
        } else if (key == "PREF") {
            bool number = false;
            const int pref = value.toInt(&number);
            if (number && pref > 0) out.property.prefNumber = pref;
        }
    }
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    out.property.types = types;
    out.property.name = QString::fromLatin1(name);
    const QByteArray raw = line.mid(end + 1);
    // A value is read by its character set; without one (or with one we do
    // not know) as the file is read. Bytes that are no UTF-8 under a UTF-8
    // label are read as Windows-1252, as old writers put them there.
    const bool utf8First = isUtf8Charset(charset) || (!isSingleByteCharset(charset) && fileIsUtf8);
    // Quoted-printable gives bytes, not characters, so it is undone before the character set
    // applies: "=C3=A4" becomes two bytes, and only UTF-8 makes them one "ä".
    out.property.value = decoded(quotedPrintable ? quotedPrintableDecoded(raw) : raw, utf8First);
    out.name = name;
    return out;
}

// Tested on the whole file to choose how values without a known charset are read. One invalid byte
// anywhere makes that Windows-1252; a file of plain ASCII counts as UTF-8, so its quoted-printable
// values are tried as UTF-8 first.
bool isValidUtf8(const QByteArray& bytes) {
    if (isAscii(bytes)) return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)utf8(bytes);
    return !utf8.hasError();
}

// A key as the name in capitals and its types, lower case and sorted.
std::pair<QString, QStringList> keyParts(const QString& key) {
    // "tel;Voice;cell" becomes TEL with cell and voice; an empty key gives an empty name, which
    // matches no parsed property.
    QStringList parts = key.toLower().split(u';', Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? QString() : parts.takeFirst().toUpper();
    std::sort(parts.begin(), parts.end());
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return {name, parts};
}

// How much a property is preferred: 1 the most (a "pref" type or PREF=1),
// then the higher PREF= numbers, then every property not marked.
constexpr int kNotPreferred = 101;
int preferenceRank(const VcardProperty& p) {
    // The number goes before a "pref" type. The cap at 100 keeps PREF=250 ahead of a property
    // without any mark.
    if (p.prefNumber > 0) return std::min(p.prefNumber, kNotPreferred - 1);
    return p.types.contains(QLatin1String("pref")) ? 1 : kNotPreferred;
}

// Of the properties of that name with a value that `counts`, the most
// preferred one, then the first; null when none counts.
template <class Counts>
const VcardProperty* mostPreferred(const QList<VcardProperty>& properties, const QString& name,
                                   Counts counts) {
    const VcardProperty* best = nullptr;
    for (const VcardProperty& p : properties)
        if (p.name == name && !p.value.isEmpty() && counts(p) &&
            (!best || preferenceRank(p) < preferenceRank(*best)))
            best = &p;
    return best;
}

} // namespace

bool VcardTypeOnlyMarks(const QString& type) {
    static const QStringList marks{QStringLiteral("pref"),     QStringLiteral("voice"),
                                   QStringLiteral("internet"), QStringLiteral("postal"),
                                   QStringLiteral("parcel"),   QStringLiteral("dom"),
                                   QStringLiteral("intl")};
    return type.startsWith(QLatin1String("x-")) || marks.contains(type);
}

// "tel;home" finds TEL;HOME;VOICE, since voice is only a mark, but not TEL;HOME;FAX, and "tel"
// alone does not find TEL;WORK. So a caller who asks for a home phone does not get the fax number.
const VcardProperty* VcardCard::find(const QString& key) const {
    const std::pair<QString, QStringList> parts = keyParts(key);
    const QStringList& words = parts.second;
    return mostPreferred(properties, parts.first, [&words](const VcardProperty& p) {
        for (const QString& word : words)
            if (word == QLatin1String("pref") ? preferenceRank(p) == kNotPreferred : !p.types.contains(word))
                return false;
        return std::all_of(p.types.begin(), p.types.end(), [&words](const QString& type) {
            return words.contains(type) || VcardTypeOnlyMarks(type);
        });
    });
}

const VcardProperty* VcardCard::findAnyTypes(const QString& name) const {
    return mostPreferred(properties, name.toUpper(), [](const VcardProperty&) { return true; });
}

QString VcardCard::text(const QString& key) const {
    const VcardProperty* p = find(key);
    return p ? VcardUnescape(p->value, lineEscapes()) : QString();
}

// A missing property gives count empty strings, so a caller may index below count without a check;
// further components are kept.
QStringList VcardCard::components(const QString& key, int count) const {
    const VcardProperty* p = find(key);
    QStringList parts = p ? VcardSplitComponents(p->value, lineEscapes()) : QStringList();
    while (parts.size() < count)
        parts << QString();
    return parts;
}

bool VcardCard::lineEscapes() const {
    return version.startsWith(u'3') || version.startsWith(u'4');
}

QList<VcardCard> VcardCards(const QByteArray& bytes) {
    QByteArray data = bytes;
    // Left in place, the mark would stand before the first BEGIN:VCARD, and that card would not be
    // recognised.
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    const bool fileIsUtf8 = isValidUtf8(data);
    QList<VcardCard> cards;
    bool inCard = false;
    for (const QByteArray& line : logicalLines(physicalLines(data))) {
        if (isCardBoundary(line)) {
            inCard = line.trimmed().toUpper().startsWith("BEGIN");
            if (inCard) cards.append(VcardCard());
            continue;
        }
        if (!inCard) continue;
        Line parsed = parsedLine(line, fileIsUtf8);
        if (parsed.name.isEmpty()) continue;
        // last() exists here, because inCard is set only together with an appended card. The
        // version may follow other properties, since escapes are undone only when a value is asked
        // for.
        if (parsed.name == "VERSION")
            cards.last().version = parsed.property.value.trimmed();
        else
            cards.last().properties << std::move(parsed.property);
    }
    return cards;
}

// An escape is used up as a pair, so two backslashes and an n give one backslash and an n, not a
// line break. An unknown escape, or a backslash at the very end, stays as written. All breaks
// become LF first, which keeps a CR LF from turning into two breaks.
QString VcardUnescape(const QString& value, bool lineEscapes) {
    QString out;
    if (!value.contains(u'\\')) {
        out = value;
    } else {
        out.reserve(value.size());
        for (qsizetype i = 0; i < value.size(); ++i) {
            const QChar c = value[i];
            if (c == u'\\' && i + 1 < value.size()) {
                const QChar next = value[i + 1];
                if (next == u'\\' || next == u';' || next == u',' || next == u':') {
                    out += next;
                    ++i;
                    continue;
                }
                if (lineEscapes && (next == u'n' || next == u'N')) {
                    out += QStringLiteral("\r\n");
                    ++i;
                    continue;
                }
            }
            out += c;
        }
    }
    // Every line break as CR LF, as the field boxes hold them.
    if (out.contains(u'\r') || out.contains(u'\n'))
        out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(u'\r', u'\n')
            .replace(u'\n', QStringLiteral("\r\n"));
    return out;
}

// Cut first and unescaped after: the other way round an escaped ";" would look like a separator.
// "Meier\;Co;Anna" gives "Meier;Co" and "Anna". An empty value gives one empty component.
QStringList VcardSplitComponents(const QString& value, bool lineEscapes) {
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\')
            ++i;
        else if (value[i] == u';') {
            parts << VcardUnescape(value.mid(start, i - start), lineEscapes);
            start = i + 1;
        }
    }
    parts << VcardUnescape(value.mid(start), lineEscapes);
    return parts;
}
