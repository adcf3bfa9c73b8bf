// The general variables that take a date or a number of days: "{wt+<n>}",
// "{wochentag<date>}", "{alter:<date>}" and "{alterd:<date>}".
#include "common/Dates.h"
#include "common/Durations.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

namespace {

// "{alter:" and "{alterd:" close themselves at the end of the text.
bool selfClosingParameter(VariablesCall& call, const QString& tag, QString& x) {
    const qsizetype at = call.find(tag);
    if (at < 0) return false;
    x = call.VariablesWorkingText().mid(at + tag.size());
    const qsizetype close = x.indexOf(u'}');
    if (close < 0)
        call.setWorkingText(call.VariablesWorkingText() + u'}');
    else
        x.truncate(close);
    return true;
}

double secondsSince(const QString& dateText, const VariablesCall& call) {
    return double(DateDiff(QStringLiteral("s"), CDate(dateText), call.VariablesReferenceDate()));
}

} // namespace

void WorkingDaysPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{wt+");
    const qsizetype at = call.find(tag);
    if (at < 0) return;
    // One digit belongs to the placeholder; without its brace right behind
    // ("{wt+12}") the form does not fit and stays as written.
    const QString placeholder = call.VariablesWorkingText().mid(at, tag.size() + 2);
    if (placeholder.size() < tag.size() + 2 || !placeholder.endsWith(u'}')) return;
    const QChar digit = placeholder.at(tag.size());
    int n = digit >= u'0' && digit <= u'9' ? digit.digitValue() : 0;
    // Saturdays count, Sundays do not, holidays play no part.
    QDate d = call.VariablesReferenceDate().date();
    while (n > 0) {
        d = d.addDays(1);
        if (d.dayOfWeek() != Qt::Sunday) --n;
    }
    call.WorkingTextReplace(placeholder, Format(d, QStringLiteral("dd.mm.yyyy")));
}

void WeekdayOfDatePass(VariablesCall& call) {
    const QString tag = QStringLiteral("{wochentag");
    const qsizetype at = call.find(tag);
    if (at < 0) return;
    // A date of at most ten characters.
    const QString c = call.VariablesWorkingText().mid(at + tag.size(), 11);
    const qsizetype close = c.indexOf(u'}');
    if (close < 0) return;
    const QString date = c.left(close);
    if (!IsDate(date)) return;
    int weekday = Weekday(CDate(date).date());
    call.WorkingTextReplace(tag + date + u'}', DateNameGet(weekday, QStringLiteral("WT")));
}

void AgePass(VariablesCall& call) {
    const QString tag = QStringLiteral("{alter:");
    QString x;
    if (!selfClosingParameter(call, tag, x)) return;
    const QString value = IsDate(x) ? DurationText(secondsSince(x, call), 1) : x + QStringLiteral("???");
    call.WorkingTextReplace(tag + x + u'}', Trim(value));
}

void AgeInDaysPass(VariablesCall& call) {
    const QString tag = QStringLiteral("{alterd:");
    QString x;
    if (!selfClosingParameter(call, tag, x)) return;
    const QString value = IsDate(x) ? Format(secondsSince(x, call) / 86400, QStringLiteral("0.0")) : x + u'?';
    call.WorkingTextReplace(tag + x + u'}', Trim(value));
}
