#include "common/Durations.h"

#include "platform/VbRuntime.h"

#include <cmath>

namespace {

struct Step {
    double from;
    double divisor;
    const char* mask;
    const char* shortUnit;
    const char* longUnit;
};

// The last row whose threshold is reached decides.
constexpr Step kSteps[] = {
    {0, 1, "0", " Sek", " Sekunden"},
    {120, 60, "#.0", " Min", " Minuten"},
    {3600, 3600, "#.0", " Std", " Stunden"},
    {36000, 3600, "#", " Std", " Stunden"},
    {129600, 86400, "#.0", " Tg", " Tage"},
    {604800, 86400, "#", " Tg", " Tage"},
    {31557600, 31557600, "#.0", " J", " Jahre"},
};

struct Clock {
    double hours;
    double minutes;
    double seconds; // with fraction
};

Clock clockOf(double total) {
    // Whole hours and minutes taken off by subtraction: dividing and
    // multiplying back leaves 59.0000001 seconds for 3599 and turns it into
    // the next minute.
    Clock c;
    c.hours = std::trunc(total / 3600);
    const double rest = total - c.hours * 3600;
    c.minutes = std::trunc(rest / 60);
    c.seconds = rest - c.minutes * 60;
    if (c.seconds > 59) {
        c.seconds = 0;
        c.minutes += 1;
    }
    if (c.minutes > 59) {
        c.minutes = 0;
        c.hours += 1;
    }
    return c;
}

// Styles that show no seconds round the whole duration to whole minutes (or
// tens of minutes) first, so a minute part never reads 60.
Clock roundedTo(double total, double unitSeconds) {
    const double units = std::floor(total / unitSeconds + 0.5);
    const double minutes = units * unitSeconds / 60;
    return {std::trunc(minutes / 60), minutes - std::trunc(minutes / 60) * 60, 0};
}

QString f(double value, const char* mask) {
    return Format(value, QString::fromLatin1(mask));
}

} // namespace

QString DurationText(double& seconds, int style) {
    seconds = std::fabs(seconds);
    if (seconds < 2147483000.0) seconds = std::nearbyint(seconds);
    const bool isShort = style == 1;
    const Step* chosen = &kSteps[0];
    for (const Step& step : kSteps)
        if (seconds >= step.from) chosen = &step;
    const QString number = f(seconds / chosen->divisor, chosen->mask);
    if (chosen == &kSteps[0] && !isShort && seconds == 1) return number + QStringLiteral(" Sekunde");
    return number + QString::fromLatin1(isShort ? chosen->shortUnit : chosen->longUnit);
}

QString DurationText(const double& seconds, int style) {
    double copy = seconds;
    return DurationText(copy, style);
}

QString DurationFormat(double seconds, const QString& style) {
    const Clock c = clockOf(seconds);
    const QString h = f(c.hours, "00");
    const QString m = f(c.minutes, "00");
    const QString s = f(c.seconds, "00");
    const QString allMinutes = f(c.hours * 60 + c.minutes, "00");
    const double decimalHours = c.hours + c.minutes / 60 + c.seconds / 3600;

    if (style == u"H:MM:SS") return f(c.hours, "0") + u':' + m + u':' + s;
    if (style == u"h:MM:SS") return (c.hours >= 1 ? f(c.hours, "0") + u':' : QString()) + m + u':' + s;
    if (style == u"H:M:S") return f(c.hours, "0") + u':' + f(c.minutes, "0") + u':' + f(c.seconds, "0");
    if (style == u"MM:SS") return allMinutes + u':' + s;
    if (style == u"HHh MM' SS''") return h + QStringLiteral("h ") + m + QStringLiteral("' ") + s + u'"';
    if (style == u"HH Std MM Min SS Sek")
        return h + QStringLiteral(" Std ") + m + QStringLiteral(" Min ") + s + QStringLiteral(" Sek");
    if (style == u"MM Min SS Sek") return allMinutes + QStringLiteral(" Min ") + s + QStringLiteral(" Sek");
    if (style == u"H,H") return f(decimalHours, "0.0");
    if (style == u"H,HH") return f(decimalHours, "0.00");

    const Clock r = roundedTo(seconds, style == u"HH:M0" ? 600 : 60);
    const QString rh = f(r.hours, "00");
    const QString rm = f(r.minutes, "00");
    if (style == u"HH:MM" || style == u"HH:M0") return rh + u':' + rm;
    if (style == u"H:MM") return f(r.hours, "0") + u':' + rm;
    if (style == u"HHh MM'") return rh + QStringLiteral("h ") + rm + u'\'';
    if (style == u"HH Std MM Min") return rh + QStringLiteral(" Std ") + rm + QStringLiteral(" Min");
    // "HH:MM:SS", "HHH:MM:SS" and every other style text.
    return h + u':' + m + u':' + s;
}
