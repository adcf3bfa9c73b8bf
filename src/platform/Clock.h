#pragma once
// The one clock of the program, so that date logic can be tested on any day,
// and the steady clock that intervals are measured with.
#include <QDate>
#include <QDateTime>

#include <functional>

QDateTime now();
QDate today();
// now() as milliseconds since 1970 (UTC), without the time zone's rules:
// cheap enough for a hot path that compares file time stamps.
qint64 nowMsSinceEpoch();
// Tests fix the clock; an empty function restores the system clock.
void setClock(std::function<QDateTime()> clock);

// Milliseconds of a clock that only goes forward, whatever the time of day is
// set to, in steps of a few milliseconds: for "at most once a second" and the
// like, never for dates. Cheap enough to ask at every call of a hot path.
qint64 steadyMs();
// Tests move it on by hand; an empty function restores the steady clock.
void setSteadyClock(std::function<qint64()> clock);
