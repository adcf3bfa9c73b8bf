#include "mail/RecipientList.h"

#include "platform/VbRuntime.h"
#include "records/RecordLine.h"
#include "services/EMailCheck.h"

#include <optional>

namespace {

constexpr int kEMailField = 14;
constexpr int kLongestLine = 1010;

const QString kDot = QStringLiteral(" \u00B7 ");

} // namespace

QString RecipientEntry(const QString& recordLine, int position) {
    QString entry = QString(recordLine).replace(u'\t', kDot).trimmed();
    entry += kDot + QStringLiteral("%1").arg(position, 6, 10, QChar(u'0'));
    if (entry.startsWith(QStringLiteral("\u00B7 "))) entry.remove(0, 2);
    return entry;
}

int RecipientPosition(const QString& entry) {
    return int(Val(entry.right(6)));
}

bool RecipientLineListed(const QString& recordLine) {
    return recordLine.size() < kLongestLine && EMailCheck(RecordLineField(recordLine, kEMailField));
}

QString RecipientFilterPattern(const QString& filter) {
    return u'*' + filter.toLower() + u'*';
}

namespace {

// The text between the stars of "*text*" when there is no wildcard inside;
// null for a pattern only the general matcher can test.
std::optional<QStringView> plainInner(const QString& pattern) {
    if (pattern.size() < 2 || !pattern.startsWith(u'*') || !pattern.endsWith(u'*')) return std::nullopt;
    const QStringView inner = QStringView(pattern).mid(1, pattern.size() - 2);
    for (QChar c : inner)
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[') return std::nullopt;
    return inner;
}

} // namespace

bool RecipientFiltersMatch(const QString& recordLine, const QString& pattern0, const QString& pattern1) {
    // A plain filter is a substring test ignoring case, without a lower-case
    // copy of the line; only a wildcard filter needs one.
    QString lower;
    for (const QString* pattern : {&pattern0, &pattern1}) {
        if (const std::optional<QStringView> inner = plainInner(*pattern)) {
            if (!inner->isEmpty() && !recordLine.contains(*inner, Qt::CaseInsensitive)) return false;
            continue;
        }
        if (lower.isNull()) lower = recordLine.toLower();
        if (!Like(lower, *pattern)) return false;
    }
    return true;
}

RecipientRows RecipientRowsBuild(const QStringList& records, const QString& filter0, const QString& filter1,
                                 const std::function<void(int position)>& step) {
    const QString p0 = RecipientFilterPattern(filter0);
    const QString p1 = RecipientFilterPattern(filter1);
    RecipientRows rows;
    for (int p = 0; p < records.size(); ++p) {
        const QString& line = records.at(p);
        if (!RecipientLineListed(line)) continue;
        rows.entries << RecipientEntry(line, p);
        rows.checked.push_back(RecipientFiltersMatch(line, p0, p1) ? 1 : 0);
        if (step) step(p);
    }
    return rows;
}

int RecipientSelect(int command, std::vector<char>& checked, int cursor,
                    const std::function<bool(int position)>& mainSelected, const QStringList& entries) {
    const int n = int(checked.size());
    const bool hasCursor = cursor >= 0 && cursor < n;
    const auto range = [&](int from, int to, char value) {
        if (!hasCursor) return;
        for (int i = from; i <= to; ++i)
            checked[i] = value;
    };
    switch (command) {
    case 0:
    case 1:
        std::fill(checked.begin(), checked.end(), char(command));
        break;
    case 3:
        for (char& c : checked)
            c = c ? 0 : 1;
        break;
    case 4:
        range(0, cursor, 1);
        break;
    case 5:
        range(cursor, n - 1, 1);
        break;
    case 6:
        for (int i = 0; i < n; ++i)
            checked[i] = mainSelected && mainSelected(RecipientPosition(entries.value(i))) ? 1 : 0;
        break;
    case 7:
        range(0, cursor, 0);
        break;
    case 8:
        range(cursor, n - 1, 0);
        break;
    default:
        return cursor;
    }
    if (!hasCursor || checked[cursor]) return cursor;
    for (int i = 0; i < n; ++i)
        if (checked[i]) return i;
    return cursor;
}

QStringList RecipientAddresses(const QStringList& entries, const std::vector<char>& checked,
                               const std::function<QString(int position)>& recordAt,
                               const std::function<void()>& afterChecked) {
    QStringList addresses;
    for (int i = 0; i < entries.size() && i < int(checked.size()); ++i) {
        if (!checked[i]) continue;
        const QString address =
            Trim(RecordLineField(recordAt(RecipientPosition(entries.at(i))), kEMailField));
        if (!address.isEmpty()) addresses << address;
        if (afterChecked) afterChecked();
    }
    return addresses;
}
