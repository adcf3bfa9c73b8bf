/*
 * Works out one clock tick from the input and the IdleState, which carries the visit and the idle
 * count from tick to tick. The window gets texts, a history item and an end request back and has
 * to act on them itself. The idle count is only added to here, never reset.
 */
#include "mainwindow/IdleClock.h"

#include "common/Durations.h"
#include "platform/VbRuntime.h"

#include <cmath>

ClockTickResult ClockTick(IdleState& state, const ClockTickInput& input) {
    ClockTickResult r;
    r.dateText = QLatin1Char(' ') + Format(input.now, QStringLiteral("dd.mm.yyyy")) + QLatin1Char(' ');
    r.timeText = QLatin1Char(' ') + Format(input.now, QStringLiteral("hh:nn")) + QLatin1Char(' ');
    r.unsavedText = input.dataModified ? QStringLiteral(" * ") : QString();
    r.unsavedToolTip = QStringLiteral("Daten ") +
                       (input.dataModified ? QStringLiteral("nicht ") : QStringLiteral("sind ")) +
                       QStringLiteral("gespeichert");

    const double interval = input.intervalMs;
    const double shown = Val(input.indexFieldText);
    if (shown != double(state.VisitIndex)) {
        // An index beyond the range of a whole number cannot be kept: the
        // history step is skipped, as a failing step is.
        if (std::isfinite(shown) && std::fabs(shown) < 2147483647.0) {
            // The bound above keeps the rounding in CLng within 32 bits.
            state.VisitIndex = CLng(shown);
            state.VisitSeconds = 0;
        }
    } else {
        state.VisitSeconds += interval / 1000.0;
        const double last = input.lastHistoryItem ? Val(*input.lastHistoryItem) : 0.0;
        // At 2001 ms per tick, the second tick after the change reaches 4.002 seconds and appends
        // the address. Comparing with the last item prevents the same address from being appended
        // twice in a row.
        if (state.VisitSeconds > 4 && last != double(state.VisitIndex))
            r.historyAppend = Format(double(state.VisitIndex), QStringLiteral("0"));
    }

    state.IdleMinutes += interval / 60000.0;

    const double limit = state.IdleLimitMinutes;
    // With a limit of 10 and 8.5 idle minutes, 90 seconds are announced. A limit of 0 turns off
    // both countdown and end.
    if (limit > 0 && limit - state.IdleMinutes < 2) {
        const double remaining = (limit - state.IdleMinutes) * 60.0;
        r.statusText = QStringLiteral("Automatisches Programmende in ") + DurationText(remaining, 0) +
                       QStringLiteral("...");
    }
    if (limit > 0 && state.IdleMinutes >= limit && !input.modalWindowOpen)
        r.end = input.readOnly ? ClockEnd::WithoutSaving : ClockEnd::SaveAndEnd;
    return r;
}
