#pragma once
// The tips of the day without their window: reading Tipps.Bot, drawing a tip
// that was not among the last ten, and preparing its text.
#include <QString>
#include <QStringList>

#include <functional>

// The tip lines of the file in file order; empty when it cannot be read.
QStringList TipsRead(const QString& path);
// Draws an index from 1 to count - 1 whose ".nnnn" is not in `lastShown`,
// the last one half as often as the others; 1 when 9999 draws fail.
// `random` gives numbers from 0 up to but not including 1.
int TipDraw(int count, const QString& lastShown, const std::function<double()>& random);
// ".nnnn" of the new tip in front, cut to 50 characters (the last ten).
QString TipsLastShownAdd(const QString& lastShown, int index);
// The tip as shown: paragraphs, message marks, {URL}, a closing full stop.
QString TipText(const QString& rawTip, const QString& webAddress);
