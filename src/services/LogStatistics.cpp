/*
 * Counts log entries by the date at the start of their text and writes the counts as a table with
 * bars of # signs. LogStatistics builds one Row per hour, weekday, day, month, year or time
 * interval, gives each entry a key, adds it to the row at key minus low, and then formats the
 * rows. For the time line, timelineOf has to run before the rows are built, because its start and
 * interval set their times and, through timelineMask, their labels. An early return leaves counted
 * false.
 */
#include "services/LogStatistics.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/NumberFormat.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QDateTime>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kTimelineRows = 40;
constexpr int kBarMost = 42;

std::optional<QDateTime> stampOf(const QString& text, int length) {
    const QString head = text.left(length);
    if (!IsDate(head)) return std::nullopt;
    return CDate(head);
}

qint64 secondsFrom(const QDateTime& a, const QDateTime& b) {
    return DateDiff(QStringLiteral("s"), a, b);
}

struct Row {
    QString label;
    double count = 0;
    QDateTime start;
};

struct Timeline {
    QDateTime first;
    qint64 interval = 0;
};

// The first and last time of the list as the time line takes them; none when
// either stays without a date (the run then counts nothing).
std::optional<Timeline> timelineOf(const LogStatInput& in, QString* tip) {
    if (in.count == 0) return std::nullopt;
    const QString firstItem = in.text(in.count >= 32000 && in.count > 1 ? 1 : 0);
    auto first = stampOf(firstItem, 16);
    if (!first) first = stampOf(firstItem, 10);
    auto last = stampOf(in.text(in.count - 1), 16);
    // If the last entry has no date, the one before it may stand in, first with its time, then
    // with the day alone.
    if (!last && in.count > 1) {
        const QString before = in.text(in.count - 2);
        last = stampOf(before, 16);
        if (!last) last = stampOf(before, 10);
    }
    if (!first || !last) return std::nullopt;
    const double span = double(secondsFrom(*first, *last));
    Timeline t;
    t.first = *first;
    // The absolute value keeps the interval positive when the list runs backwards in time. A span
    // of 3600 seconds gives 90; halves round to the even number, so 100 seconds give 2.5 and then
    // 2.
    t.interval = qint64(std::nearbyint(std::fabs(span / kTimelineRows)));
    *tip = QStringLiteral("Haufigkeits-Intervall: ") + DurationText(double(t.interval), 0);
    return t;
}

// The shorter the interval, the more of the time a label shows. The limits are three days, five
// hours and five minutes in seconds.
QString timelineMask(qint64 interval) {
    if (interval > 259200) return QStringLiteral("dd.mm.yyyy");
    if (interval > 18000) return QStringLiteral("dd.mm.yyyy hh");
    if (interval > 300) return QStringLiteral("dd.mm.yyyy hh:nn");
    return QStringLiteral("dd.mm.yyyy hh:nn:ss");
}

} // namespace

LogStatResult LogStatistics(const LogStatInput& in) {
    LogStatResult result;
    // One or two marked entries still count the whole list; from three on, the unmarked ones are
    // skipped.
    const bool markedOnly = in.markedCount > 2;
    int low = 0;
    int high = 0;
    std::vector<Row> rows;
    std::optional<Timeline> line;
    switch (in.kind) {
    case LogStatKind::Hour:
        low = 0, high = 23;
        break;
    case LogStatKind::Weekday:
        low = 1, high = 7;
        break;
    case LogStatKind::Day:
        low = 1, high = 31;
        break;
    case LogStatKind::Month:
        low = 1, high = 12;
        break;
    case LogStatKind::Year:
        low = in.today.year() - 10, high = in.today.year();
        break;
    case LogStatKind::Timeline:
        low = 1, high = kTimelineRows;
        // The span comes from the ends of the whole list, even when the marked entries alone are
        // counted.
        line = timelineOf(in, &result.timelineTip);
        if (!line) return result;
        break;
    }
    static const char* const kDays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    const QString mask = line ? timelineMask(line->interval) : QString();
    for (int i = low; i <= high; ++i) {
        Row r;
        switch (in.kind) {
        case LogStatKind::Hour:
            r.label = Format(double(i), QStringLiteral("00")) + QStringLiteral(":00-") +
                      Format(double(i), QStringLiteral("00")) + QStringLiteral(":59");
            break;
        case LogStatKind::Weekday:
            r.label = QString::fromLatin1(kDays[i - 1]);
            break;
        case LogStatKind::Day:
        case LogStatKind::Month:
            r.label = Format(double(i), QStringLiteral("00")) + u'.';
            break;
        case LogStatKind::Year:
            r.label = Format(double(i), QStringLiteral("0000"));
            break;
        case LogStatKind::Timeline:
            // A list whose last entry lies long before its first runs the
            // rows past the calendar's end: such a time line counts nothing.
            try {
                // A label ends one second before the next row starts. With an interval of 90, row
                // 2 starts 90 seconds after the first time and is labelled up to second 179.
                r.start = DateAdd(QStringLiteral("s"), double((i - 1) * line->interval), line->first);
                r.label =
                    Format(r.start, mask) + QStringLiteral(" - ") +
                    Format(DateAdd(QStringLiteral("s"), double(i * line->interval - 1), line->first), mask);
            } catch (const VbError&) {
                return result;
            }
            break;
        }
        rows.push_back(r);
    }
    for (int i = 0; i < in.count; ++i) {
        if (in.progress && i % 50 == 0) in.progress(BarText(float(i), float(in.count), 0, QString()));
        if (markedOnly && !in.marked(i)) continue;
        const auto at = stampOf(in.text(i), 16);
        if (!at) continue;
        int key = 0;
        switch (in.kind) {
        case LogStatKind::Hour:
            key = at->time().hour();
            break;
        case LogStatKind::Weekday:
            key = at->date().dayOfWeek();
            break;
        case LogStatKind::Day:
            key = at->date().day();
            break;
        case LogStatKind::Month:
            key = at->date().month();
            break;
        case LogStatKind::Year:
            key = at->date().year();
            break;
        case LogStatKind::Timeline:
            key = 0;
            // Searching from the last row down finds the latest start that is not after the entry.
            // The last row thus has no upper end and takes what rounding the interval left over;
            // an entry before the first start keeps key 0.
            for (int r = kTimelineRows; r >= 1; --r)
                if (secondsFrom(rows[r - 1].start, *at) >= 0) {
                    key = r;
                    break;
                }
            break;
        }
        // Years outside the table and times before the time line have no row.
        if (key < low || key > high) continue;
        rows[key - low].count += 1;
    }
    double sum = 0;
    double largest = 0;
    qsizetype longest = 0;
    for (const Row& r : rows) {
        sum += r.count;
        if (r.count > largest) largest = r.count;
        if (r.label.size() > longest) longest = r.label.size();
    }
    // A sum of at least 1 also means that largest is at least 1, so the divisions below never meet
    // a zero.
    if (sum < 1) return result;
    QString text = QStringLiteral("Statistik, ") + ReplaceAll(in.kindCaption, QStringLiteral("&"), QString());
    if (markedOnly)
        text += QStringLiteral(" über ") + Format(double(in.markedCount), QStringLiteral("#,##0")) +
                QStringLiteral(" selektierte Einträge");
    text += QStringLiteral("\r\n\r\n");
    // With a sum of 20 and a largest count of 10, a count of 5 gives 25 percent and 21 signs. A
    // small count can round to an empty bar: 1 against 100 gives 0.42.
    for (const Row& r : rows) {
        text += r.label.leftJustified(longest, u' ') + u' ' +
                NumberFormatPadded(r.count * 100 / sum, QStringLiteral("000.0")) + QStringLiteral(" %  |") +
                QString(qsizetype(std::nearbyint(r.count * kBarMost / largest)), u'#') + u' ' +
                NumberFormatPadded(r.count, QStringLiteral("0,000")) + QStringLiteral(" x\r\n");
    }
    result.counted = true;
    result.text = text;
    // Empty rows count in the mean: 96 entries by hour give 96 / 24 = 4.
    result.mean = QStringLiteral("Mittelwert: ") +
                  Format(sum / double(high - low + 1), QStringLiteral("0.0")) + QStringLiteral(" x");
    return result;
}
