#pragma once
// The one count of minutes without user input and the idle limit of the open
// file: any input resets it, the status clock counts it up.
#include <QtGlobal>

struct IdleState {
    double IdleMinutes = 0;      // minutes without user input, counted in ticks
    double IdleLimitMinutes = 0; // LogOutTimer of the open file; 0 or less: no limit
    qint32 VisitIndex = 0;       // unique index of the address seen at the last tick
    double VisitSeconds = 0;     // how long it has been seen
};
// The program's one idle state.
IdleState& idleState();
inline void IdleReset() {
    idleState().IdleMinutes = 0;
}
