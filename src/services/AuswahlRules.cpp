/*
 * Works out the pick dialog's size, control places and texts from values passed in, and hands the
 * results back without changing a control.
 */
#include "services/AuswahlRules.h"

#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

QSize AuswahlContentSize(const AuswahlContent& content) {
    double height = (content.entries + 2) * content.textHeight + 1545;
    double width = content.widestText + 2 * content.listLeft;
    width = std::min(width, 11000.0);
    height = std::min(height, content.screenHeight - 1466);
    // The minimum comes last and so may exceed the screen limit: a screen height of 6000 caps at
    // 4534, which becomes 5000 again.
    width = std::max(width, 5000.0);
    height = std::max(height, 5000.0);
    return QSize(int(std::lround(width)), int(std::lround(height)));
}

AuswahlPlaces AuswahlLayout(const AuswahlPlaces& places, int innerWidth, int innerHeight) {
    AuswahlPlaces p = places;
    const int gap = p.befOk.left(); // the buttons keep this distance from the borders
    if (innerWidth > 2800) {
        p.liste.setWidth(innerWidth - 2 * p.liste.left());
        p.befAbbruch.moveLeft(innerWidth - gap - p.befAbbruch.width());
        p.bezInfo.moveLeft(3 * gap + p.befOk.width());
        // abs keeps the width from going negative when the list is narrower than both buttons and
        // four gaps.
        p.bezInfo.setWidth(std::abs(p.liste.width() - 2 * p.befOk.width() - 4 * gap));
    }
    if (innerHeight > 1800) {
        // The OK button moves first, because the other places below are computed from its new top.
        p.befOk.moveTop(innerHeight - p.befOk.height() - gap);
        p.befAbbruch.moveTop(p.befOk.top());
        p.bezInfo.moveTop(p.befOk.top() + p.befOk.height() - p.bezInfo.height());
        p.liste.setHeight(std::max(0, p.befOk.top() - gap - p.liste.top()));
    }
    return p;
}

QString AuswahlPatternFromAnswer(const QString& answer) {
    const QString lower = LCase(Trim(answer));
    if (lower.isEmpty()) return {};
    const QString star = QStringLiteral("*");
    // A typed "Mai" and "**Mai*" both give "*mai*".
    return star + CharsTrimRight(CharsTrimLeft(lower, star), star) + star;
}

QString AuswahlEntryCut(const QString& entry) {
    return TextFirstWord(entry, QStringLiteral("\t"));
}

QString AuswahlChosenText(int count) {
    return Format(double(count), QStringLiteral("#,##0")) + QStringLiteral(" Dokument(e) ausgewählt ...");
}
