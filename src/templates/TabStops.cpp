/*
 * Replaces tab placeholders by blanks, working from left to right on a copy of the text. Each pass
 * looks for the next placeholder from a moving start position, so text already handled is not
 * looked at again.
 */
#include "templates/TabStops.h"

#include "common/NumberFormat.h"
#include "platform/VbRuntime.h"

namespace {

const QString kTabOpen = QStringLiteral("{@tab");

// Gives the index behind the nearest CR or LF before the position, or 0 on the first line.
qsizetype lineStartBefore(const QString& text, qsizetype position) {
    for (qsizetype i = position - 1; i >= 0; --i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n') return i + 1;
    }
    return 0;
}

} // namespace

QString TabStopsApply(const QString& text) {
    QString out = text;
    const qsizetype triesAllowed = text.size();
    qsizetype from = 0;
    for (qsizetype tries = 0;; ++tries) {
        // Lower-cased anew in each pass, because the replacement below shifts the positions.
        const qsizetype open = LCase(out).indexOf(kTabOpen, from);
        if (open < 0) break;
        const qsizetype close = out.indexOf(u'}', open);
        if (close < 0) break;
        // A number that overflows is no column: its placeholder stays, as one of
        // 3 or less does.
        const double column = ValOr(out.mid(open + kTabOpen.size(), close - open - kTabOpen.size()), 0);
        if (column > 3 && column < 999) {
            const qsizetype lineStart = lineStartBefore(out, open);
            QString head = RTrim(out.mid(lineStart, open - lineStart));
            // "Name{@Tab10}X": the head "Name" gets 6 blanks, and X moves to index 10, the
            // eleventh column.
            const int width = CInt(column);
            if (head.size() <= width) head += Space(int(width - head.size()));
            out = out.left(lineStart) + head + out.mid(close + 1);
            from = lineStart + head.size();
        } else {
            // Steps past this brace; otherwise the same rejected placeholder would be found again.
            from = open + 1;
        }
        if (tries + 1 > triesAllowed) break;
    }
    return out;
}
