#pragma once
// The frequency tables of the log viewer's statistics panel: the entries of
// the list counted by hour, weekday, day of the month, month, year or along
// the time line in 40 intervals. Pure logic over the list's texts.
#include <QDate>
#include <QString>

#include <functional>

// The six kinds, in the order of the option buttons.
enum class LogStatKind { Hour = 0, Weekday, Day, Month, Year, Timeline };

struct LogStatInput {
    int count = 0;
    std::function<QString(int)> text;
    std::function<bool(int)> marked;
    int markedCount = 0;
    LogStatKind kind = LogStatKind::Hour;
    QString kindCaption; // the option button's caption, "&" included
    QDate today;
    std::function<void(const QString&)> progress; // the bar every 50 items
};

struct LogStatResult {
    bool counted = false; // false: nothing counted, the panel closes
    QString text;         // heading, empty line, one line per row, each with CR LF
    QString mean;         // "Mittelwert: 4,0 x"
    QString timelineTip;  // kind 5 only: "Haufigkeits-Intervall: ..."
};

LogStatResult LogStatistics(const LogStatInput& in);
