#pragma once
// The enlarged editor's counters and font-size steps, without the window.
#include <QString>

#include <functional>

struct ZoomCounters {
    int line = 1;
    int position = 0;
    int length = 0;
    QString positionText; // panel "Position"
    QString positionToolTip;
    QString percentText; // "0%" .. of MaxLength
    QString percentToolTip;
    double gaugeFraction = 0; // share of the gauge's full length
};
// `maxLength` 0 means no limit: the gauge then shows the share of the
// default limit of 1024 characters.
ZoomCounters ZoomCountersFor(const QString& text, int selStart, int maxLength);

// The next size the font offers: `apply` assigns a requested size and
// returns the size the box then reports. Index 0 smaller, 1 larger, 2 is 12
// and 3 is 15 point; the result stays within 4 to 99 point.
double ZoomFontSizeStep(int index, double oldSize, const std::function<double(double requested)>& apply);
