/*
 * Holds the rules of the general export as functions without lasting state: which records are
 * taken, which fields in which order, and how header and data lines are worded.
 * ExportTemplatesBuild turns the chosen fields into a header and a line of placeholders;
 * ExportDataLine then fills that line for one record. The filters work on the same record line,
 * before any template is involved.
 */
#include "exchange/general_export/ExportRules.h"

#include "common/CharacterSets.h"
#include "common/Dates.h"
#include "common/Durations.h"
#include "common/MessageText.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordLine.h"
#include "templates/AddressPlaceholders.h"
#include "templates/AddressTemplates.h"
#include "templates/Variables.h"

#include <algorithm>
#include <utility>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Stand-ins for a line break and a double quote of the template while the
// address goes in: the address's own ones are treated apart.
const QString kBreakMark = QStringLiteral("'$13'");
const QString kQuoteMark = QStringLiteral("'$34'");

QStringList ageList() {
    QStringList list;
    const std::pair<int, const char*> blocks[] = {{14, " T"}, {6, " W"}, {12, " M"}, {10, " J"}};
    for (const auto& [count, unit] : blocks) {
        // A "-" opens each block and means no age limit to ExportAgeCutoff. The blocks thus begin
        // at entries 0, 15, 22 and 35 of 46.
        list << QStringLiteral("-");
        for (int n = 1; n <= count; ++n)
            list << QString::number(n) + QString::fromLatin1(unit);
    }
    return list;
}

// An address value as the data line takes it: its double quotes would end
// a surround, so they become apostrophes; "'$34'" is how a value asks for one.
QString quotedValue(const QString& value) {
    if (!value.contains(u'"') && !value.contains(u'$')) return value;
    QString v = value;
    v.replace(u'"', u'\'');
    // Must follow the replacement above, which would otherwise turn the quotes made here into
    // apostrophes as well.
    return ReplaceAllExact(v, kQuoteMark, QStringLiteral("\""));
}

} // namespace

// Three-digit field numbers in the form ExportFieldList reads, where the place in the text sets
// the order: field 24 comes before field 12 here.
const QString ExportFrequentFields =
    QStringLiteral(".001.002.003.004.005.006.007.024.012.025.008.010.014.021.");
const QString ExportOutlookFields =
    QStringLiteral(".001.002.003.004.005.006.007.024.012.025.008.010.014.021...020.013.022.");

const QStringList& ExportAgeList() {
    static const QStringList list = ageList();
    return list;
}

// No value means that age does not limit the export; ExportRecordIncluded then skips its date
// test.
std::optional<QDateTime> ExportAgeCutoff(const QString& entry, const QDateTime& moment) {
    if (entry.isEmpty() || entry == QStringLiteral("-")) return std::nullopt;
    return DateAdd(QStringLiteral("s"), -double(DateIntervalSeconds(entry)), moment);
}

// " Bonn " gives "*bonn*"; an empty filter gives "**", which ExportRecordIncluded takes as no
// filter. Lower case here needs the lower-cased record line there.
QString ExportFilterPattern(const QString& filter) {
    return u'*' + LCase(Trim(filter)) + u'*';
}

bool ExportRecordIncluded(const QString& recordLine, bool selected, const ExportFilters& filters) {
    bool included = true;
    if (filters.pattern != QStringLiteral("**") && !Like(LCase(recordLine), filters.pattern))
        included = false;
    if (filters.cutoff) {
        const QString createdText = RecordLineSplit(recordLine)[size_t(FieldCreated)];
        // A record without a readable creation date counts as made in 1970, so a later cutoff
        // leaves it out.
        const QDateTime created =
            IsDate(createdText) ? CDate(createdText) : QDateTime(QDate(1970, 1, 1), QTime(0, 0));
        // Whole calendar days count, not hours: with a cutoff on the 10th at 15:00, a record of
        // the 10th at 08:00 stays and one of the 9th at 23:00 goes.
        if (DateDiff(QStringLiteral("d"), created, *filters.cutoff) > 0) included = false;
    }
    if (filters.selectedOnly && !selected) included = false;
    return included;
}

ExportTemplates ExportTemplatesBuild(const std::vector<int>& chosenFields, const QStringList& captions,
                                     const QString& separator, const QString& surround) {
    ExportTemplates t;
    for (int n : chosenFields) {
        const QString caption = captions.value(n);
        t.header += surround + caption + surround + separator;
        // For "Ort" and "PLZ" with separator ";" and an apostrophe as surround, the data line is
        // '{Ort}';'{PLZ}'; and the header the same without braces. The separator also follows the
        // last field.
        t.dataLine += surround + u'{' + caption + u'}' + surround + separator;
    }
    return t;
}

QString ExportFrameText(const QString& templateText, const ExportLineRules& rules) {
    // Variables go first, so a "^t" that comes out of a variable becomes a tab too.
    QString text = ReplaceAll(VariablesExpand(templateText), QStringLiteral("^t"), QStringLiteral("\t"));
    if (rules.umlautsToAscii) text = TextToAscii(text);
    return text;
}

QString ExportDataLine(const QString& templateText, const QString& recordLine, const ExportLineRules& rules) {
    return ExportDataLine(templateText, recordLine, rules, PlaceholderCaptions());
}

QString ExportDataLine(const QString& templateText, const QString& recordLine, const ExportLineRules& rules,
                       const QStringList& captions) {
    // Hiding the template's breaks leaves only the address's own for the "~" step. A template
    // "{Ort}" plus CR LF with the value "A", CR LF, "B" gives "A~B" plus CR LF.
    QString line = AddressTemplateExpand(ReplaceAllExact(templateText, kCrLf, kBreakMark), recordLine,
                                         captions, quotedValue);
    if (rules.umlautsToAscii) line = TextToAscii(line).replace(u'&', u'+');
    if (!rules.lineBreaksAllowed) line = ReplaceAllExact(line, kCrLf, QStringLiteral("~"));
    // Has to be last, or the template's own line ends would become "~" too.
    return ReplaceAllExact(line, kBreakMark, kCrLf);
}

// `index` counts from 0 and `count` must not be 0. At index 24 of 100 after 10 seconds: 25.0 %, 10
// * 75 / 25 = 30 seconds to go, 75 records left.
QString ExportProgressText(int index, int count, qint64 elapsedMs) {
    const double elapsed = Round(double(elapsedMs) / 1000.0);
    const double remaining = Round(elapsed * double(count - index - 1) / double(index + 1));
    return Format(double(index + 1) * 100.0 / double(count), QStringLiteral("0.0")) +
           QStringLiteral(" % sind berarbeitet - noch ca. ") + DurationText(remaining, 0) +
           QStringLiteral(" für ") + QString::number(count - index - 1) +
           QStringLiteral(" verbleibende Datensätze");
}

// Finds each number's first place and sorts by it, so ".007.003." gives 7, 3 and a repeated number
// counts once. The dots matter: "001002" would also contain "010".
std::vector<int> ExportFieldList(const QString& listText) {
    std::vector<std::pair<qsizetype, int>> found;
    for (int n = 0; n < FieldCount; ++n) {
        const qsizetype at = listText.indexOf(Format(double(n), QStringLiteral("000")));
        if (at >= 0) found.emplace_back(at, n);
    }
    std::sort(found.begin(), found.end());
    std::vector<int> fields;
    for (const auto& [at, n] : found)
        fields.push_back(n);
    return fields;
}

QString ExportOutlookHeader(const QString& header) {
    static const std::pair<const char*, const char*> names[] = {
        {"Straße", "Straße privat"},       {"Ort", "Ort privat"},
        {"PLZ", "Postleitzahl privat"},    {"Land", "Land privat"},
        {"eMail", "E-Mail-Adresse"},       {"WWW", "Webseite"},
        {",Telefon,", ",Telefon privat,"}, {",Telefon 2,", ",Telefon privat 2,"},
        {"Telefax", "Fax privat"},         {"Datentelefon", "ISDN"}};
    // The pairs apply in turn. The commas keep "Telefon" from matching inside "Telefon 2", and as
    // each replacement keeps them, ",Telefon,Telefon 2," becomes ",Telefon privat,Telefon privat
    // 2,".
    QString text = header;
    for (const auto& [from, to] : names)
        text = ReplaceAll(text, QString::fromUtf8(from), QString::fromUtf8(to));
    return text;
}
