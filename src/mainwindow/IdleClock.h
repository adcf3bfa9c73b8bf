#pragma once
// The two-second status clock of the main window as plain logic: the date,
// time and unsaved texts of the status bar, the history of addresses that
// stayed on screen, the idle count and the automatic end after the idle limit
// of the open file. The window feeds it and carries out what it returns.
#include "env/IdleTime.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct ClockTickInput {
    QDateTime now;
    bool dataModified = false;
    QString indexFieldText;                 // Feld(FieldIndex)
    std::optional<QString> lastHistoryItem; // last item of ListeLast, none when empty
    int intervalMs = 2001;
    bool readOnly = false;
    bool modalWindowOpen = false; // the end waits until it is closed
};

enum class ClockEnd { None, WithoutSaving, SaveAndEnd };

struct ClockTickResult {
    QString dateText; // panel Datum
    QString timeText; // panel Zeit
    QString unsavedText;
    QString unsavedToolTip;
    std::optional<QString> historyAppend; // item to append to ListeLast and select
    std::optional<QString> statusText;    // countdown for panel Status
    ClockEnd end = ClockEnd::None;
};

// One tick. Steps that cannot be worked out are skipped; the rest go on.
ClockTickResult ClockTick(IdleState& state, const ClockTickInput& input);
