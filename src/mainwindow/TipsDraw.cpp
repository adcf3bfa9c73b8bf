/*
 * Turns the lines of the tips file into a list, draws an index into it and readies the tip's text.
 * The caller keeps the history string: TipsLastShownAdd() extends it and TipDraw() searches it, so
 * both must format an index alike.
 */
#include "mainwindow/TipsDraw.h"

#include "common/MessageText.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <QFileInfo>

QStringList TipsRead(const QString& path) {
    QStringList tips;
    if (!QFileInfo(path).isFile()) return tips;
    QStringList lines;
    try {
        lines = textfile::readLines(path);
    } catch (const VbError&) {
        return tips;
    }
    for (const QString& raw : lines) {
        const QString line = Trim(raw);
        if (line.isEmpty() || line.startsWith(u'[') || line.startsWith(u';') || line.contains(u'=')) continue;
        tips << line;
    }
    return tips;
}

int TipDraw(int count, const QString& lastShown, const std::function<double()>& random) {
    for (int attempt = 0; attempt < 9999; ++attempt) {
        // With count 5 the product runs from 0 to below 4.5: 1, 2 and 3 get a full unit each, 4
        // half a one, and 0 is drawn again.
        const int index = int(random() * (double(count) - 1 + 0.5));
        if (index > 0 && !lastShown.contains(u'.' + Format(double(index), QStringLiteral("0000"))))
            return index;
    }
    return 1;
}

QString TipsLastShownAdd(const QString& lastShown, int index) {
    return Left(u'.' + Format(double(index), QStringLiteral("0000")) + lastShown, 50);
}

QString TipText(const QString& rawTip, const QString& webAddress) {
    QString tip = Trim(rawTip);
    if (tip.isEmpty()) return tip;
    tip.replace(u'~', QStringLiteral("~~"));
    tip = MsgTextFormat(tip);
    // Put in after the formatting, so that a ~ in the address stays as it is.
    tip = ReplaceAll(tip, QStringLiteral("{URL}"), webAddress);
    if (!tip.endsWith(u'.') && !tip.endsWith(u'!') && !tip.endsWith(u'?')) tip += u'.';
    return tip;
}
