#include "services/LogMarking.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"
#include "services/LogLoad.h"

namespace {

QString count(double n) {
    return Format(n, QStringLiteral("#,##0"));
}

QString longDuration(double seconds) {
    return DurationText(seconds, 0);
}

double secondsBetween(const QDateTime& from, const QDateTime& to) {
    return double(DateDiff(QStringLiteral("s"), from, to));
}

} // namespace

std::optional<QDateTime> LogEntryStamp(const QString& entry, bool strip) {
    QString head = entry.left(19);
    if (strip) {
        QString kept;
        for (QChar c : head)
            if ((c.isDigit() && c.unicode() < 128) || c == u':' || c == u'.' || c == u' ') kept += c;
        head = kept;
    }
    if (!IsDate(head)) return std::nullopt;
    return CDate(head);
}

LogPanelTexts LogPanels(const LogListView& list, float lineCount, const QDateTime& now) {
    LogPanelTexts p;
    p.position = QStringLiteral(" Pos: ") + count(list.current + 1) + u' ';
    p.marked = QStringLiteral(" Markiert: ") + count(list.markedCount) + u' ';
    if (list.count > 0) {
        const double ofLog = lineCount > 0 ? list.markedCount * 100.0 / lineCount : 0;
        p.markedTip = QStringLiteral("Markiert: ") +
                      Format(list.markedCount * 100.0 / list.count, QStringLiteral("0.0")) +
                      QStringLiteral("% der angezeigten Liste / ") + Format(ofLog, QStringLiteral("0.0")) +
                      QStringLiteral("% des Logbuchs");
    }
    p.age = QStringLiteral(" ");
    if (list.current >= 0 && list.current < list.count)
        if (const auto stamp = LogEntryStamp(list.text(list.current), true))
            p.age = QStringLiteral(" Alter: ") + longDuration(secondsBetween(*stamp, now)) + u' ';
    int first = 0;
    int last = list.count - 1;
    if (list.markedCount < 2) {
        p.spanTip = QStringLiteral("Spannweite der angezeigten Liste");
    } else {
        p.spanTip = QStringLiteral("Spannweite der markierten Einträge");
        first = -1;
        for (int i = 0; i < list.count; ++i)
            if (list.marked(i)) {
                if (first < 0) first = i;
                last = i;
            }
    }
    p.span = QStringLiteral(" ");
    const auto a = list.count > 0 ? LogEntryStamp(list.text(first), true) : std::nullopt;
    const auto b = list.count > 0 ? LogEntryStamp(list.text(last), true) : std::nullopt;
    if (a && b)
        p.span = QStringLiteral(" Spanne: ") + longDuration(secondsBetween(*a, *b)) + u' ';
    else
        p.spanTip.clear();
    return p;
}

QString LogEntryDetail(const QString& entry) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = entry;
    if (const auto stamp = LogEntryStamp(entry, false))
        t = QStringLiteral("Eintrag vom") + crlf + Format(*stamp, QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
            crlf + crlf + entry;
    if (t.size() > 20) {
        const bool hadTab = t.contains(u'\t');
        t.replace(u'\t', crlf);
        t.replace(u'=', crlf);
        t.replace(QStringLiteral(" / "), crlf);
        t.replace(QStringLiteral(" _ "), crlf);
        if (!hadTab) {
            t.replace(QStringLiteral(", "), crlf);
            t.replace(QStringLiteral(". "), QStringLiteral(".") + crlf);
        }
    }
    return t;
}

QString LogKeywordPattern(const QString& keyword) {
    const QString star = QStringLiteral("*");
    return LogPatternUsable(star + LCase(CharsTrimRight(CharsTrimLeft(keyword, star), star)) + star);
}

std::optional<QString> LogMarkedRangeText(const QStringList& markedEntries) {
    const QString noEarliest = QStringLiteral("01.01.1900");
    const QString noLatest = QStringLiteral("01.01.2999");
    QString earliest = noEarliest;
    QString latest = noLatest;
    QDateTime earliestAt;
    QDateTime latestAt;
    int n = 0;
    for (const QString& entry : markedEntries) {
        const auto stamp = LogEntryStamp(entry, false);
        if (!stamp) continue;
        ++n;
        const QString s = entry.left(19);
        if (earliest == noEarliest || secondsBetween(earliestAt, *stamp) < 0) {
            earliest = s;
            earliestAt = *stamp;
        }
        if (latest == noLatest || secondsBetween(latestAt, *stamp) > 0) {
            latest = s;
            latestAt = *stamp;
        }
    }
    if (n < 2) return std::nullopt;
    const double span = secondsBetween(earliestAt, latestAt);
    return count(n) + QStringLiteral(" markierte Eintragungen gefunden.~~Der Bereich~") + earliest +
           QStringLiteral(" - ") + latest + QStringLiteral("~umfasst ") + longDuration(span) +
           QStringLiteral(".~~~Das entspricht ") + longDuration(span) + u'/' + count(n - 1) +
           QStringLiteral(" = ") + longDuration(span / (n - 1)) + QStringLiteral(" je Eintrag");
}
