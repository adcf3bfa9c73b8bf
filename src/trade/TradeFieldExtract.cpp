/*
 * Finds the value of one field in a page by the user's rules. TradeFieldExtract reads the settings
 * and prepares the page, TradeRulesEvaluate applies the rules, and the section's Dummy value fills
 * in when that gives nothing. The page is searched in two forms, one with its line breaks and one
 * flattened to single blanks, depending on the markers of each rule.
 */
#include "trade/TradeFieldExtract.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"
#include "records/CountryCodes.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Nine passes collapse runs of blanks of any practical length; a lone CR or
// LF stays.
QString flatten(QString text) {
    for (int pass = 0; pass < 9; ++pass) {
        text = ReplaceAll(text, QStringLiteral("\t"), QStringLiteral(" "));
        text = ReplaceAll(text, kCrLf, QStringLiteral(" "));
        text = ReplaceAll(text, QStringLiteral("  "), QStringLiteral(" "));
    }
    return text;
}

QString markerText(QString marker) {
    marker.replace(u'_', u' ');
    marker.replace(u'~', kCrLf);
    return marker;
}

// An item address keeps its "&item=<number>" and loses the parameters after
// it; any other address loses everything from its first "&" on.
QString webAddressCut(const QString& value) {
    // When "&item=" is missing p is 0, and the next search starts at the first character. When it
    // is found, the search starts behind its "&" and so meets the one that follows the number:
    // "x?a=1&item=55&b=2" becomes "x?a=1&item=55".
    const int p = InStr(1, value, QStringLiteral("&item="), vbTextCompare);
    const int q = InStr(p + 1, value, QStringLiteral("&"));
    // Without a further "&" the search gives 0 and the address stays whole.
    if (q > 1 && q > p) return Left(value, q - 1);
    return value;
}

} // namespace

QString TradeRulesEvaluate(int fieldNumber, const QString& page, const QString& fixedValue,
                           const QStringList& rules, int keepLineBreaks) {
    // Only -1 keeps the lines; any other value, 1 included, flattens them.
    const bool keep = keepLineBreaks == -1;
    const QString flat = keep ? page : flatten(page);
    QString value = fixedValue;
    for (const QString& line : rules) {
        // The first rule that finds something wins, so the order of the rules matters. A fixed
        // value keeps all of them from being tried.
        if (!value.isEmpty()) break;
        if (Trim(line).isEmpty()) continue;
        QString start = line;
        // A rule without "|" gets the line break as its end marker, since markerText turns "~"
        // into one.
        QString end = QStringLiteral("~");
        const qsizetype bar = line.indexOf(u'|');
        if (bar >= 0) {
            end = line.mid(bar + 1);
            start = line.left(bar);
        }
        start = markerText(start);
        end = markerText(end);
        // The flattened text has no line breaks left, so a marker that contains one can only match
        // in the page itself.
        const bool lineMarkers = start.contains(kCrLf) || end.contains(kCrLf);
        value = Trim(TextBetween(lineMarkers ? page : flat, start, end));
    }
    // The cut also applies to a fixed value given for field 22.
    if (fieldNumber == 22) value = webAddressCut(value);
    // A value found by line markers comes from the unflattened page and can still hold tabs, line
    // breaks or runs of blanks.
    if (!keep) value = Trim(flatten(value));
    return value;
}

QString TradeFieldExtract(int fieldNumber, const QString& platformSection, const QString& pageText,
                          int keepLineBreaks) {
    const QString file = paths::findCaseInsensitive(DataFolder(), QStringLiteral("Import_Handel.ini"));
    const QString key = Format(double(fieldNumber), QStringLiteral("00"));
    // The exchange list is applied before any rule, so markers must match the page as it reads
    // after the replacements.
    const QString page = ExchangeListApply(file, QStringLiteral("Austauschliste"), pageText);
    const QString fixedValue = IniRead(file, platformSection, key + QStringLiteral(" Fix"), QString());
    // The section's lines arrive joined by "^" and are split there again, so a rule cannot contain
    // that character itself.
    const QStringList rules = IniSectionRead(file, key + u' ' + platformSection, QStringLiteral("^"), false)
                                  .split(u'^', Qt::SkipEmptyParts);
    QString value = TradeRulesEvaluate(fieldNumber, page, fixedValue, rules, keepLineBreaks);
    // The caller cannot tell this value from a found one except by comparing it with the Dummy
    // setting.
    if (value.isEmpty()) value = IniRead(file, platformSection, QStringLiteral("Dummy"), QString());
    return value;
}
