#include "RecordLine.h"

#include "AddressFields.h"
#include "RecordList.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"

#include <algorithm>

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kStoredBreak = QStringLiteral("°°");
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

RecordFieldArray RecordLineSplit(const QString& line) {
    RecordFieldArray fields;
    // Most lines hold no stored line break: their fields are not searched for one.
    const bool storedBreaks = line.contains(kStoredBreak);
    qsizetype start = 0;
    for (int field = 0; field < FieldCount; ++field) {
        const qsizetype tab = line.indexOf(kTab, start);
        // The last field of a line without its closing TAB ends at the line's end.
        const qsizetype end = tab < 0 ? line.size() : tab;
        if (start > line.size()) break;
        QString text = line.mid(start, end - start);
        if (storedBreaks && text.contains(kStoredBreak)) text.replace(kStoredBreak, kCrLf);
        fields[field] = std::move(text);
        if (tab < 0) break;
        start = tab + 1;
    }
    return fields;
}

RecordLineView::RecordLineView(const QString& line) : m_line(line) {
    qsizetype start = 0;
    int field = 0;
    for (; field < FieldCount; ++field) {
        const qsizetype tab = line.indexOf(kTab, start);
        m_start[size_t(field)] = start;
        m_end[size_t(field)] = tab < 0 ? line.size() : tab;
        if (tab < 0) break;
        start = tab + 1;
    }
    for (++field; field < FieldCount; ++field)
        m_start[size_t(field)] = m_end[size_t(field)] = line.size();
}

QString RecordLineView::field(int field) const {
    if (field < 0 || field >= FieldCount) return {};
    const size_t f = size_t(field);
    QString text = m_line.mid(m_start[f], m_end[f] - m_start[f]);
    if (text.contains(kStoredBreak)) text.replace(kStoredBreak, kCrLf);
    return text;
}

QString RecordLineField(const QString& line, int field) {
    if (field < 0 || field >= FieldCount) return {};
    qsizetype start = 0;
    for (int f = 0; f < field; ++f) {
        const qsizetype tab = line.indexOf(kTab, start);
        if (tab < 0) return {};
        start = tab + 1;
    }
    qsizetype end = line.indexOf(kTab, start);
    if (end < 0) end = line.size();
    QString text = line.mid(start, end - start);
    text.replace(kStoredBreak, kCrLf);
    return text;
}

QString RecordFieldStored(const QString& text) {
    // Most fields hold no control character at all: they are stored as they
    // are, without a copy (a line is joined from 36 of them).
    const bool plain = std::none_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return c.unicode() >= 1 && c.unicode() <= 31; });
    if (plain) return text;
    QString t = text;
    // Repeated, so that no CR LF is left over however the breaks were nested.
    while (t.contains(kCrLf))
        t.replace(kCrLf, kStoredBreak);
    for (QChar& c : t) {
        if (c.unicode() >= 1 && c.unicode() <= 31) c = QLatin1Char(' ');
    }
    return t;
}

QString RecordLineJoin(const RecordFieldArray& fields) {
    // The line gets its exact size at once: a job joining thousands of lines
    // otherwise grows each one several times.
    RecordFieldArray stored;
    qsizetype size = 0;
    for (int field = 0; field < FieldCount; ++field) {
        stored[field] = RecordFieldStored(fields[field]);
        if (field == FieldCategory && stored[field].isEmpty()) stored[field] = QStringLiteral(" ");
        size += stored[field].size() + 1;
    }
    QString line;
    line.reserve(size);
    for (const QString& text : stored) {
        line += text;
        line += kTab;
    }
    return line;
}

QString RecordLineFieldSet(const QString& line, int field, const QString& text) {
    if (field < 0 || field >= FieldCount) return RecordLineJoin(RecordLineSplit(line));
    // A line splits and joins back to itself when it holds exactly 36 fields
    // each closed by its TAB, no other control character (so no CR LF and no
    // "°°" that could come back otherwise) and a non-empty field 0.
    qsizetype start = field == 0 ? 0 : -1;
    qsizetype end = -1;
    int tabs = 0;
    bool stored = !line.startsWith(kTab) || field == 0;
    for (qsizetype i = 0; stored && i < line.size(); ++i) {
        const char16_t c = line[i].unicode();
        if (c == u'\t') {
            ++tabs;
            if (tabs == field) start = i + 1;
            if (tabs == field + 1) end = i;
        } else if (c >= 1 && c <= 31) {
            stored = false;
        }
    }
    if (!stored || tabs != FieldCount || !line.endsWith(kTab)) {
        RecordFieldArray fields = RecordLineSplit(line);
        fields[size_t(field)] = text;
        return RecordLineJoin(fields);
    }
    QString value = RecordFieldStored(text);
    if (field == FieldCategory && value.isEmpty()) value = QStringLiteral(" ");
    QString result;
    result.reserve(line.size() - (end - start) + value.size());
    result += QStringView(line).left(start);
    result += value;
    result += QStringView(line).mid(end);
    return result;
}

QString RecordLineSafe(const QString& line) {
    if (!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n'))) return line;
    QString t = line;
    while (t.contains(kCrLf))
        t.replace(kCrLf, kStoredBreak);
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

int RemarksBound(const RecordFieldArray& fields) {
    int used = 0;
    for (int field = 0; field < FieldCount; ++field) {
        if (field != FieldRemarks) used += int(fields[field].size()) + int(FieldSeparator.size());
    }
    return qMax(0, 1023 - used);
}

void RecordSplit(const QString& line) {
    RecordFields = RecordLineSplit(line);
}

QString RecordFieldGet(int field, int listIndex) {
    if (field < 0 || field >= FieldCount) return {};
    const RecordList& list = addressWindow().Liste();
    if (listIndex < 0 || listIndex >= list.ListCount()) return {};
    return RecordLineField(list.List(listIndex), field);
}

void AddressListTabsSet() {
    QList<int> stops;
    int sum = 0;
    for (int width : {83, 150, 130, 160, 35, 100, 100, 100, 100, 100}) {
        sum += width;
        stops << sum;
    }
    addressWindow().Liste().setTabStops(stops);
}
