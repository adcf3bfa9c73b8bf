/*
 * Replaces placeholders in office XML without a full parser: the markup is cut into tokens, the
 * text tokens of a paragraph or string are searched as one, and the tokens are joined again, so
 * that markup the fill does not touch comes out as it went in. OfficeXmlFill does this for one
 * piece of XML. The spreadsheet functions find the active sheet by regular expressions, and
 * SheetXmlFill applies OfficeXmlFill to the sheet and then to the shared strings its cells point
 * to.
 */
#include "documents/OfficeXml.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace {

// Stands in for a line break of a value until the run is written back.
constexpr char16_t kBreak = 0xE010;

// One piece of the XML. raw is the exact source text, so joining the raws of all tokens gives the
// input back; name is set for tags only.
struct Token {
    enum Type { Text, Open, Close, Empty, Other };
    Type type = Text;
    QString raw;
    QString name; // qualified element name of a tag
};

// Cuts without loss and without checking that tags match: "<w:t>Hi</w:t>" gives Open, Text, Close.
// A construct that is never closed runs to the end of the input.
std::vector<Token> tokenize(const QString& xml) {
    std::vector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = xml.size();
    while (i < n) {
        if (xml.at(i) != u'<') {
            qsizetype next = xml.indexOf(u'<', i);
            if (next < 0) next = n;
            tokens.push_back({Token::Text, xml.mid(i, next - i), {}});
            i = next;
            continue;
        }
        Token t;
        qsizetype end;
        if (xml.mid(i, 4) == u"<!--") {
            end = xml.indexOf(QStringLiteral("-->"), i);
            end = end < 0 ? n : end + 3;
            t.type = Token::Other;
        } else if (xml.mid(i, 9) == u"<![CDATA[") {
            // Kept whole as Other, so text inside CDATA is neither searched nor changed.
            end = xml.indexOf(QStringLiteral("]]>"), i);
            end = end < 0 ? n : end + 3;
            t.type = Token::Other;
        } else if (xml.mid(i, 2) == u"<?" || xml.mid(i, 2) == u"<!") {
            end = xml.indexOf(u'>', i);
            end = end < 0 ? n : end + 1;
            t.type = Token::Other;
        } else {
            // Attribute values may hold ">": only one outside quotes ends the tag.
            QChar quote;
            end = i + 1;
            while (end < n) {
                const QChar c = xml.at(end);
                if (!quote.isNull()) {
                    if (c == quote) quote = QChar();
                } else if (c == u'"' || c == u'\'') {
                    quote = c;
                } else if (c == u'>') {
                    break;
                }
                ++end;
            }
            // end moves behind the ">"; for a tag that is never closed it is already n and must
            // not pass it.
            end = qMin(end + 1, n);
            // A "<" at the very end is a tag without name or close.
            const bool closing = i + 1 < n && xml.at(i + 1) == u'/';
            const qsizetype nameStart = i + (closing ? 2 : 1);
            qsizetype nameEnd = nameStart;
            while (nameEnd < end && !xml.at(nameEnd).isSpace() && xml.at(nameEnd) != u'>' &&
                   xml.at(nameEnd) != u'/')
                ++nameEnd;
            t.name = xml.mid(nameStart, nameEnd - nameStart);
            // "<a/>" at i = 0 has end = 4: "/" at 2 and ">" at 3 make it Empty. Empty tags matter
            // later, as they must not be counted as open elements.
            const bool selfClosing = end - 2 > i && xml.at(end - 2) == u'/' && xml.at(end - 1) == u'>';
            t.type = closing ? Token::Close : (selfClosing ? Token::Empty : Token::Open);
        }
        t.raw = xml.mid(i, end - i);
        tokens.push_back(t);
        i = end;
    }
    return tokens;
}

// Takes the entity without "&" and ";": "#x41" is read as hexadecimal and "#65" as decimal, both
// giving "A".
QString codePoint(const QString& entity) {
    const bool hex = entity.startsWith(u"#x") || entity.startsWith(u"#X");
    const char32_t c = char32_t(entity.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10));
    return QString::fromUcs4(&c, 1);
}

// Decodes in a single pass, so "&amp;lt;" becomes the text "&lt;" and not "<". An "&" with no ";"
// after it is copied as it is.
QString unescape(const QString& raw) {
    if (!raw.contains(u'&')) return raw;
    QString out;
    qsizetype i = 0;
    while (i < raw.size()) {
        const QChar c = raw.at(i);
        const qsizetype semi = c == u'&' ? raw.indexOf(u';', i) : -1;
        if (semi < 0) {
            out += c;
            ++i;
            continue;
        }
        const QString entity = raw.mid(i + 1, semi - i - 1);
        if (entity == u"lt")
            out += u'<';
        else if (entity == u"gt")
            out += u'>';
        else if (entity == u"amp")
            out += u'&';
        else if (entity == u"quot")
            out += u'"';
        else if (entity == u"apos")
            out += u'\'';
        else if (entity.startsWith(u'#'))
            out += codePoint(entity);
        else
            out += raw.mid(i, semi - i + 1);
        i = semi + 1;
    }
    return out;
}

// The way back from unescape for element content, where quotes need no escaping. lineBreak is
// inserted as given, because it may be markup.
QString escape(const QString& text, const QString& lineBreak) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case kBreak:
            // This is why a break travels as a single character until now: markup put in earlier
            // would have been escaped with the value.
            out += lineBreak;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Drops a namespace prefix: "x:si" gives "si", and "si" stays.
QString localName(const QString& name) {
    const qsizetype colon = name.indexOf(u':');
    return colon < 0 ? name : name.mid(colon + 1);
}

// Works on the value before it is inserted, so a "^p" standing in the document's own text is left
// alone.
QString valueWithBreaks(QString value) {
    value.replace(QStringLiteral("^p"), QString(QChar(kBreak)), Qt::CaseInsensitive);
    value.replace(QStringLiteral("^a"), QString(QChar(kBreak)), Qt::CaseInsensitive);
    return value;
}

// Replaces every `needle` (any case) in the runs' joined text; the scan goes
// on behind each inserted value.
void segmentsReplace(QStringList& segs, const QString& needle, const QString& value) {
    // An empty needle is found at every position, and the loop would never end.
    if (needle.isEmpty()) return;
    qsizetype from = 0;
    for (;;) {
        const QString joined = segs.join(QString());
        const qsizetype at = joined.indexOf(needle, from, Qt::CaseInsensitive);
        if (at < 0) return;
        const qsizetype end = at + needle.size();
        qsizetype start = 0;
        for (QString& seg : segs) {
            // Taken before the segment changes: at, end and start are all offsets in the joined
            // text of this round, not in the shortened or lengthened segments.
            const qsizetype segEnd = start + seg.size();
            if (segEnd <= at || start >= end) {
                start = segEnd;
                continue;
            }
            // Only the segment that holds the first character gets the value. With segments "Hallo
            // {Na" and "me}!", needle "{Name}" and value "Ute", at is 6 and end is 12: the first
            // becomes "Hallo Ute", the second starts at 9, loses 3 characters and keeps "!".
            if (start <= at) {
                seg = seg.left(at - start) + value + (end < segEnd ? seg.mid(end - start) : QString());
            } else {
                seg = seg.mid(qMin(seg.size(), end - start));
            }
            start = segEnd;
        }
        // Continuing behind the value keeps a value that contains its own needle from being
        // replaced again without end.
        from = at + value.size();
    }
}

// What sets the formats apart for fill: which elements to collect from, whether prefixes count in
// names, and whether changed text needs xml:space.
struct Dialect {
    QStringList groups; // elements whose text is searched as one
    QStringList texts;  // elements that hold the runs' text; empty: all text of a group
    bool byLocalName = false;
    bool preserveSpace = false;
};

// OpenText names no text elements, since its text stands directly in the paragraph or in spans
// inside it. The sheet names are compared without prefix.
Dialect dialectOf(OfficeXmlKind kind) {
    switch (kind) {
    case OfficeXmlKind::WordText:
        return {{QStringLiteral("w:p")}, {QStringLiteral("w:t")}, false, true};
    case OfficeXmlKind::OpenText:
        return {{QStringLiteral("text:p"), QStringLiteral("text:h")}, {}, false, false};
    case OfficeXmlKind::SheetStrings:
        return {{QStringLiteral("si"), QStringLiteral("is")}, {QStringLiteral("t")}, true, true};
    }
    return {};
}

// In Word a break cannot stand inside w:t, so the text element is closed, the break written and an
// element of the same name opened again, which the closing tag already in the document then ends.
// The other two formats take their break within the text.
QString lineBreakOf(OfficeXmlKind kind, const QString& textElement) {
    switch (kind) {
    case OfficeXmlKind::WordText:
        return QStringLiteral("</w:t><w:br/><") + textElement + QStringLiteral(" xml:space=\"preserve\">");
    case OfficeXmlKind::OpenText:
        return QStringLiteral("<text:line-break/>");
    case OfficeXmlKind::SheetStrings:
        return QStringLiteral("\n");
    }
    return {};
}

// Expects an opening tag ending in ">" and inserts before that character. Without the attribute,
// blanks at the edges of a filled run could be lost when the document is opened.
QString withPreservedSpace(const QString& openTag) {
    if (openTag.contains(QStringLiteral("xml:space"))) return openTag;
    QString tag = openTag;
    tag.insert(tag.size() - 1, QStringLiteral(" xml:space=\"preserve\""));
    return tag;
}

// Walks the tokens once, with a stack of open elements and a stack of groups. The group stack is
// needed because paragraphs can nest, as with a text box inside a Word paragraph: the inner one is
// collected and filled by itself. Only raw texts change, never the number of tokens, so the stored
// indexes stay valid.
QString fill(const QString& xml, OfficeXmlKind kind, const TransferLines& lines) {
    const Dialect d = dialectOf(kind);
    std::vector<Token> tokens = tokenize(xml);
    std::vector<QString> open;               // names of the open elements
    std::vector<std::vector<size_t>> groups; // text tokens of each open group
    int phonetic = 0;                        // inside a sheet string's reading aid
    const auto nameOf = [&](const QString& name) { return d.byLocalName ? localName(name) : name; };

    const auto groupFill = [&](const std::vector<size_t>& group) {
        if (group.empty()) return;
        QStringList segs;
        for (size_t i : group)
            segs << unescape(tokens[i].raw);
        const QStringList before = segs;
        for (const TransferLine& line : lines)
            segmentsReplace(segs, TransferPlaceholder(line.key), valueWithBreaks(line.value));
        for (size_t k = 0; k < group.size(); ++k) {
            // Runs whose text stayed the same keep their raw form, including the way their
            // entities were written.
            if (segs[qsizetype(k)] == before[qsizetype(k)]) continue;
            const size_t i = group[k];
            // The token before a run's text is normally its opening tag, whose name the Word break
            // needs to reopen the element.
            QString element = i > 0 ? tokens[i - 1].name : QString();
            tokens[i].raw = escape(segs[qsizetype(k)], lineBreakOf(kind, element));
            if (d.preserveSpace && i > 0 && tokens[i - 1].type == Token::Open)
                tokens[i - 1].raw = withPreservedSpace(tokens[i - 1].raw);
        }
    };

    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        const QString name = nameOf(t.name);
        switch (t.type) {
        case Token::Open:
            open.push_back(name);
            if (name == u"rPh") ++phonetic;
            if (d.groups.contains(name)) groups.emplace_back();
            break;
        case Token::Close:
            if (!open.empty()) open.pop_back();
            if (name == u"rPh" && phonetic > 0) --phonetic;
            if (d.groups.contains(name) && !groups.empty()) {
                // Filling waits for the closing tag, when all runs of the group are known; a
                // placeholder split over several runs could not be found sooner.
                groupFill(groups.back());
                groups.pop_back();
            }
            break;
        case Token::Text:
            if (groups.empty() || phonetic > 0 || open.empty()) break;
            // open.back() is the direct parent. In Word this leaves out text such as field
            // instructions in w:instrText, which is not w:t.
            if (d.texts.isEmpty() || d.texts.contains(open.back())) groups.back().push_back(i);
            break;
        default:
            break;
        }
    }
    QString out;
    for (const Token& t : tokens)
        out += t.raw;
    return out;
}

} // namespace

QByteArray OfficeXmlFill(const QByteArray& xml, OfficeXmlKind kind, const TransferLines& lines) {
    // Without values the bytes are returned untouched, with no conversion to text and back.
    if (lines.empty()) return xml;
    const QString filled = fill(QString::fromUtf8(xml), kind, lines);
    return filled.toUtf8();
}

XmlRange OpenSheetActiveTable(const QByteArray& contentXml, const QByteArray& settingsXml) {
    static const QRegularExpression activeRe(
        QStringLiteral("config:name=\"ActiveTable\"[^>]*>([^<]*)</config:config-item>"));
    const QString active = activeRe.match(QString::fromUtf8(settingsXml)).captured(1);
    const QString content = QString::fromUtf8(contentXml);
    // The lookahead wants a blank or ">" after the name, so "<table:table-row>" and
    // "<table:table-cell>" do not match.
    static const QRegularExpression tableRe(QStringLiteral("<table:table(?=[\\s>])[^>]*>"));
    static const QRegularExpression nameRe(QStringLiteral("table:name=\"([^\"]*)\""));
    qsizetype start = -1;
    auto it = tableRe.globalMatch(content);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = nameRe.match(m.captured(0)).captured(1);
        // The first table is remembered as the fallback, used when no name is set and also when no
        // table has that name.
        if (start < 0) start = m.capturedStart();
        if (!active.isEmpty() && name == active) {
            start = m.capturedStart();
            break;
        }
    }
    if (start < 0) return {};
    qsizetype end = content.indexOf(QStringLiteral("</table:table>"), start);
    end = end < 0 ? content.size() : end + 14;
    // Byte offsets of the UTF-8 form.
    const qsizetype byteStart = content.left(start).toUtf8().size();
    // The search counts UTF-16 units while the caller cuts bytes: an "ä" before the table is one
    // unit but two bytes.
    const qsizetype byteLength = content.mid(start, end - start).toUtf8().size();
    return {byteStart, byteLength};
}

QString WorkbookActiveSheetPart(const QByteArray& workbookXml, const QByteArray& workbookRels) {
    const QString workbook = QString::fromUtf8(workbookXml);
    static const QRegularExpression activeRe(
        QStringLiteral("<(?:\\w+:)?workbookView\\b[^>]*activeTab=\"(\\d+)\""));
    // activeTab counts from 0. When the attribute is missing, the empty capture converts to 0,
    // which selects the first sheet.
    const int active = activeRe.match(workbook).captured(1).toInt();
    static const QRegularExpression sheetRe(QStringLiteral("<(?:\\w+:)?sheet\\b[^>]*>"));
    static const QRegularExpression idRe(QStringLiteral("\\br:id=\"([^\"]*)\""));
    QString id;
    auto it = sheetRe.globalMatch(workbook);
    for (int n = 0; it.hasNext(); ++n) {
        const QRegularExpressionMatch m = it.next();
        if (n == active) {
            id = idRe.match(m.captured(0)).captured(1);
            break;
        }
    }
    if (id.isEmpty()) return {};
    static const QRegularExpression relRe(QStringLiteral("<Relationship\\b[^>]*>"));
    auto rels = relRe.globalMatch(QString::fromUtf8(workbookRels));
    while (rels.hasNext()) {
        const QString rel = rels.next().captured(0);
        // The closing quote is part of the search, so "rId1" does not match the relationship
        // "rId10".
        if (!rel.contains(QStringLiteral("Id=\"") + id + u'"')) continue;
        static const QRegularExpression targetRe(QStringLiteral("Target=\"([^\"]*)\""));
        QString target = targetRe.match(rel).captured(1);
        // A target with a leading "/" counts from the package root, and zip names carry no such
        // slash. Others are relative to xl/: "worksheets/sheet2.xml" gives
        // "xl/worksheets/sheet2.xml".
        if (target.startsWith(u'/')) return target.mid(1);
        return QStringLiteral("xl/") + target;
    }
    return {};
}

QByteArray SheetXmlFill(const QByteArray& sheetXml, const QByteArray& sharedStringsXml,
                        const TransferLines& lines) {
    if (lines.empty()) return sheetXml;
    static const QRegularExpression siRe(
        QStringLiteral("<(?:\\w+:)?si\\b(?:\\s*/>|[^>]*>(.*?)</(?:\\w+:)?si>)"),
        QRegularExpression::DotMatchesEverythingOption);
    // Cells refer to shared strings by position from 0, so an empty "<si/>" has to take its place
    // in the list too, or later indexes would shift.
    QStringList shared;
    auto sit = siRe.globalMatch(QString::fromUtf8(sharedStringsXml));
    while (sit.hasNext())
        shared << sit.next().captured(1);

    // The inline strings are filled first. After the conversion below, the new inline strings
    // would be among them and their values searched a second time.
    const QString sheet = QString::fromUtf8(OfficeXmlFill(sheetXml, OfficeXmlKind::SheetStrings, lines));
    static const QRegularExpression cellRe(
        QStringLiteral("<c\\b([^>]*?)\\bt=\"s\"([^>]*)>\\s*<v>(\\d+)</v>\\s*</c>"));
    QString out;
    qsizetype last = 0;
    auto it = cellRe.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const int index = m.captured(3).toInt();
        // A skipped cell does not move last, so it is copied unchanged with the next stretch or
        // the tail.
        if (index < 0 || index >= shared.size()) continue;
        const QString original = QStringLiteral("<is>") + shared[index] + QStringLiteral("</is>");
        const QString filled =
            QString::fromUtf8(OfficeXmlFill(original.toUtf8(), OfficeXmlKind::SheetStrings, lines));
        if (filled == original) continue;
        out += sheet.mid(last, m.capturedStart() - last);
        // The other attributes, such as position and style, are kept around the new type: <c
        // r="A1" t="s"><v>3</v></c> becomes <c r="A1" t="inlineStr"> with the filled string 3 in
        // <is>.
        out += QStringLiteral("<c") + m.captured(1) + QStringLiteral("t=\"inlineStr\"") + m.captured(2) +
               u'>' + filled + QStringLiteral("</c>");
        last = m.capturedEnd();
    }
    out += sheet.mid(last);
    return out.toUtf8();
}
