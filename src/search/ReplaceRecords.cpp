/*
 * Replaces text inside single record lines and supplies the visiting order and progress text for a
 * run over many. ReplaceInRecord splits a line into fields, changes the chosen ones and joins them
 * again, handing back the old line unless the whole result fits.
 */
#include "search/ReplaceRecords.h"

#include "common/MessageText.h"
#include "platform/VbRuntime.h"

#include <cmath>

ReplaceOutcome ReplaceInRecord(const QString& line, const ReplaceOptions& o) {
    ReplaceOutcome out;
    out.line = line;
    if (o.search.isEmpty()) return out;
    const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The stored line holds line breaks as "°°"; a search text with one is looked for in the fields.
    if (!o.search.contains(u'\n') && !line.contains(o.search, cs)) return out;
    RecordFieldArray fields = RecordLineSplit(line);
    int changed = 0;
    for (int i = 0; i < FieldCount; ++i) {
        // Fields are counted, not occurrences: three hits in one field add 1.
        if (!o.fields[size_t(i)] || !fields[size_t(i)].contains(o.search, cs)) continue;
        fields[size_t(i)] = o.matchCase ? ReplaceAllExact(fields[size_t(i)], o.search, o.replacement)
                                        : ReplaceAll(fields[size_t(i)], o.search, o.replacement);
        ++changed;
    }
    if (changed == 0) return out;
    // Set only after a real change, and after the replacing, so the stamp wins over a replacement
    // made in field 16. It is not counted as a changed field, but its length counts towards the
    // limit below.
    if (o.stampDate) fields[16] = o.today.toString(QStringLiteral("dd.MM.yyyy"));
    const QString joined = RecordLineJoin(fields);
    // A line of 1024 characters still passes, 1025 does not. The outcome then keeps the old line
    // and a count of 0.
    if (joined.size() > kRecordLineLimit) {
        out.tooLong = true;
        return out;
    }
    out.line = joined;
    out.changedFields = changed;
    return out;
}

std::vector<int> ReplaceVisitOrder(int count, int current) {
    std::vector<int> order;
    order.reserve(size_t(std::max(0, count)));
    // Taking the last row as current makes the order begin at 0. With 5 rows, current 3 gives 4,
    // 0, 1, 2, 3 and current -1 gives 0 to 4; with none the loop never reaches the division.
    if (current < 0 || current >= count) current = count - 1;
    for (int k = 1; k <= count; ++k)
        order.push_back((current + k) % count);
    return order;
}

QString ReplaceProgressText(int fields, int records, int tooLong, int visited, int count) {
    QString text = Format(double(fields), QStringLiteral("#,##0")) + QStringLiteral(" Text") +
                   (fields == 1 ? QString() : QStringLiteral("e")) + QStringLiteral(" in ") +
                   Format(double(records), QStringLiteral("#,##0")) + QStringLiteral(" Adresse") +
                   (records == 1 ? QString() : QStringLiteral("n")) + QStringLiteral(" ersetzt.~~");
    if (tooLong > 0)
        text += Format(double(tooLong), QStringLiteral("#,##0")) +
                (tooLong == 1 ? QStringLiteral(" Adresse bleibt") : QStringLiteral(" Adressen bleiben")) +
                QStringLiteral(" unverändert, sie würde") + (tooLong == 1 ? QString() : QStringLiteral("n")) +
                QStringLiteral(" länger als 1024 Zeichen.~");
    // An empty list counts as finished instead of dividing by 0.
    const double share = count > 0 ? visited * 100.0 / count : 100.0;
    return text + Format(share, QStringLiteral("0")) + QStringLiteral("% erledigt.");
}
