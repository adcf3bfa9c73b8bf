// Format for dates and times: d m y h n s w q c placeholders, German names
// and separators ("/" writes ".", ":" writes ":").
#include "VbRuntime.h"
#include "VbRuntimeDetail.h"

namespace {

QString pad2(int v) {
    return QString::number(v).rightJustified(2, u'0');
}

int runLength(const QString& mask, int pos, QChar letter) {
    int n = 0;
    while (pos + n < mask.size() && mask[pos + n].toLower() == letter)
        ++n;
    return n;
}

bool startsAt(const QString& mask, int pos, QStringView what) {
    return QStringView(mask).mid(pos, what.size()).compare(what, Qt::CaseInsensitive) == 0;
}

// An AM/PM or A/P marker switches the hours to the 12-hour clock.
bool hasTwelveHourMarker(const QString& mask) {
    for (int i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'\\') {
            ++i;
        } else if (mask[i] == u'"') {
            const int close = int(mask.indexOf(u'"', i + 1));
            i = close < 0 ? int(mask.size()) : close;
        } else if (startsAt(mask, i, u"am/pm") || startsAt(mask, i, u"a/p")) {
            return true;
        }
    }
    return false;
}

QString generalDate(const QDateTime& value) {
    const bool hasDate = value.date() != QDate(1899, 12, 30);
    const bool hasTime = value.time() != QTime(0, 0);
    QString result;
    if (hasDate || !hasTime) result = vbdetail::formatDate(value, QStringLiteral("dd.mm.yyyy"));
    if (hasTime)
        result += (result.isEmpty() ? QString() : QStringLiteral(" ")) +
                  vbdetail::formatDate(value, QStringLiteral("hh:nn:ss"));
    return result;
}

} // namespace

namespace vbdetail {

QString formatDate(const QDateTime& value, const QString& mask) {
    const QDate date = value.date();
    const QTime time = value.time();
    const bool twelveHour = hasTwelveHourMarker(mask);
    const int hour = twelveHour ? (time.hour() % 12 == 0 ? 12 : time.hour() % 12) : time.hour();
    QString out;
    bool afterHour = false; // "m" right after an hour placeholder means minutes
    for (int i = 0; i < mask.size();) {
        const QChar c = mask[i];
        const QChar lower = c.toLower();
        if (c == u'\\') {
            if (i + 1 < mask.size()) out += mask[i + 1];
            i += 2;
            continue;
        }
        if (c == u'"') {
            const int close = int(mask.indexOf(u'"', i + 1));
            const int end = close < 0 ? int(mask.size()) : close;
            out += mask.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (startsAt(mask, i, u"am/pm")) {
            const bool pm = time.hour() >= 12;
            const QString marker = pm ? mask.mid(i + 3, 2) : mask.mid(i, 2);
            out += marker;
            i += 5;
            continue;
        }
        if (startsAt(mask, i, u"a/p")) {
            out += time.hour() >= 12 ? mask[i + 2] : mask[i];
            i += 3;
            continue;
        }
        const int run = runLength(mask, i, lower);
        int used = 1;
        bool isHour = false;
        switch (lower.unicode()) {
        case u'd':
            used = qMin(run, 6);
            if (used == 1)
                out += QString::number(date.day());
            else if (used == 2)
                out += pad2(date.day());
            else if (used == 3 || used == 4)
                out += dayName(date.dayOfWeek() % 7 + 1, used == 3);
            else if (used == 5)
                out += formatDate(value, QStringLiteral("dd.mm.yyyy"));
            else
                out += formatDate(value, QStringLiteral("dddd, d. mmmm yyyy"));
            break;
        case u'm':
            used = qMin(run, 4);
            if (used <= 2 && afterHour)
                out += used == 1 ? QString::number(time.minute()) : pad2(time.minute());
            else if (used == 1)
                out += QString::number(date.month());
            else if (used == 2)
                out += pad2(date.month());
            else
                out += monthName(date.month(), used == 3);
            break;
        case u'y':
            used = run >= 4 ? 4 : qMin(run, 2);
            if (used == 1)
                out += QString::number(date.dayOfYear());
            else if (used == 2)
                out += pad2(date.year() % 100);
            else
                out += QString::number(date.year()).rightJustified(4, u'0');
            break;
        case u'h':
            used = qMin(run, 2);
            out += used == 1 ? QString::number(hour) : pad2(hour);
            isHour = true;
            break;
        case u'n':
            used = qMin(run, 2);
            out += used == 1 ? QString::number(time.minute()) : pad2(time.minute());
            break;
        case u's':
            used = qMin(run, 2);
            out += used == 1 ? QString::number(time.second()) : pad2(time.second());
            break;
        case u'w':
            used = qMin(run, 2);
            out += QString::number(used == 1 ? weekdayFrom(date, vbSunday)
                                             : weekOfYear(date, vbSunday, vbFirstJan1));
            break;
        case u'q':
            out += QString::number((date.month() - 1) / 3 + 1);
            break;
        case u'c':
            out += generalDate(value);
            break;
        case u't':
            if (run >= 5) {
                used = 5;
                out += formatDate(value, QStringLiteral("hh:nn:ss"));
            } else {
                out += c;
                i += 1;
                continue;
            }
            break;
        case u'/':
            out += u'.';
            i += 1;
            continue;
        default: // literals, ":" included, keep "m" after an hour reading minutes
            out += c;
            i += 1;
            continue;
        }
        afterHour = isHour;
        i += used;
    }
    return out;
}

} // namespace vbdetail
