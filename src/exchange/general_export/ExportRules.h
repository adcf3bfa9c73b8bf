#pragma once
// The general export without its window: the age list, the filters, the
// templates built from the field choice, one data line, the header and
// footer, the progress text and the quick exports' field lists.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The 46 entries of "Nicht älter als" at their fixed positions: "-", "1 T" ...
// "14 T", "-", "1 W" ... "6 W", "-", "1 M" ... "12 M", "-", "1 J" ... "10 J".
const QStringList& ExportAgeList();
// The moment an address must not be created before; none for "-".
std::optional<QDateTime> ExportAgeCutoff(const QString& entry, const QDateTime& moment);

// "*" + the filter trimmed and lower-cased + "*".
QString ExportFilterPattern(const QString& filter);

struct ExportFilters {
    QString pattern = QStringLiteral("**");
    std::optional<QDateTime> cutoff;
    bool selectedOnly = false;
};
// Whether the record passes the text filter, the age filter (its created-on
// date, or 01.01.1970 when that is no date, on no earlier calendar day than
// the cutoff's) and the selection.
bool ExportRecordIncluded(const QString& recordLine, bool selected, const ExportFilters& filters);

struct ExportTemplates {
    QString header;
    QString dataLine;
};
// For each chosen field (numbers in list order): U caption U S in the header,
// U "{" caption "}" U S in the data line.
ExportTemplates ExportTemplatesBuild(const std::vector<int>& chosenFields, const QStringList& captions,
                                     const QString& separator, const QString& surround);

struct ExportLineRules {
    bool umlautsToAscii = false;
    bool lineBreaksAllowed = false;
};
// The header or footer as written: general variables, "^t" a TAB, plain
// ASCII when asked.
QString ExportFrameText(const QString& templateText, const ExportLineRules& rules);
// One data line: the template's own line breaks kept, the address's double
// quotes as apostrophes (its "'$34'" a double quote, its "'$13'" a line
// break), the address's text never read as template code, umlauts spelled
// out and "&" as "+" when asked, the address's line breaks as "~" unless
// allowed.
QString ExportDataLine(const QString& templateText, const QString& recordLine, const ExportLineRules& rules);
// As above with the field captions the run took when it started.
QString ExportDataLine(const QString& templateText, const QString& recordLine, const ExportLineRules& rules,
                       const QStringList& captions);

// "12,5 % sind berarbeitet - noch ca. ... für N verbleibende Datensätze".
QString ExportProgressText(int index, int count, qint64 elapsedMs);

// The fields whose three-digit numbers stand in the list text, in its order.
std::vector<int> ExportFieldList(const QString& listText);
// "!" and the standard export; the comma-separated quick export.
extern const QString ExportFrequentFields;
extern const QString ExportOutlookFields;
// The header with the mail program's column names.
QString ExportOutlookHeader(const QString& header);
