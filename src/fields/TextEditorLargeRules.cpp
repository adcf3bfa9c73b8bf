/*
 * Works out what the enlarged editor shows and how its font size steps, touching no widget:
 * counters are returned, and font changes go through a callback.
 */
#include "fields/TextEditorLargeRules.h"

#include "platform/VbRuntime.h"

#include <cmath>

ZoomCounters ZoomCountersFor(const QString& text, int selStart, int maxLength) {
    ZoomCounters c;
    // A line break counts only when both of its characters lie before the
    // cursor's own character, so the end of a line still belongs to it.
    const QString head = text.left(selStart + 1);
    c.line = int(head.count(QStringLiteral("\r\n"))) + 1;
    c.length = int(text.size());
    c.position = std::min(selStart + 1, c.length);
    if (c.length == 0) {
        c.positionText = c.positionToolTip = QStringLiteral("keine Eingaben");
    } else {
        const QString pos = QString::number(c.position) + QStringLiteral(" / ") + QString::number(c.length);
        c.positionText =
            u' ' + QString::number(c.line) + QStringLiteral(". Zeile,  ") + pos + QStringLiteral(" Zeichen ");
        c.positionToolTip =
            QString::number(c.line) + QStringLiteral(". Zeile   ") + pos + QStringLiteral(" Zeichen");
    }
    // A box without a limit is measured against 1024, which also keeps the divisor above 0.
    const int limit = maxLength > 0 ? maxLength : 1024;
    const double share = double(c.length) / limit;
    c.percentText = Format(share * 100, QStringLiteral("0")) + u'%';
    c.percentToolTip = Format(double(c.length), QStringLiteral("#,##0")) + QStringLiteral(" Zeichen von ") +
                       Format(double(limit), QStringLiteral("#,##0")) +
                       QStringLiteral(" möglichen Zeichen belegt");
    // The percent text may pass 100 while the gauge stops: 1536 of 1024 gives 150% and 1.0.
    c.gaugeFraction = std::min(share, 1.0);
    return c;
}

double ZoomFontSizeStep(int index, double oldSize, const std::function<double(double)>& apply) {
    double reported = oldSize;
    if (index == 2) {
        reported = apply(12);
    } else if (index == 3) {
        reported = apply(15);
    } else if (index == 0 || index == 1) {
        const double delta = index == 0 ? -0.1 : 0.1;
        double requested = oldSize;
        // A font of fixed sizes may never report another size: stop at the limits.
        for (int step = 0; step < 1000; ++step) {
            // Asks in steps of 0.1 until the reported size leaves the old one, since a font may
            // round small steps away.
            requested += delta;
            reported = apply(requested);
            if (std::fabs(reported - oldSize) > 1e-9 || requested < 3.95 || requested > 99.05) break;
        }
    }
    // Holds the result to 4 to 99 for each index: from 4, one step down asks for 3.9 and ends at
    // 4.
    if (reported < 4)
        reported = apply(4);
    else if (reported > 99)
        reported = apply(99);
    return reported;
}
