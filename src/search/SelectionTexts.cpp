/*
 * Builds the German status texts of a selection run from two counts.
 */
#include "search/SelectionTexts.h"

#include "platform/VbRuntime.h"

namespace {

// 100.0 makes the division run in double: 1 of 8 gives 12.5.
double share(int selected, int all) {
    return all > 0 ? selected * 100.0 / all : 0.0;
}

} // namespace

QString SelectionCountText(int selected, int all, const QString& title) {
    // The backslash makes the percent sign literal; a bare one would multiply by 100 again.
    return Format(double(selected), QStringLiteral("#,##0")) + QStringLiteral(" Adressen selektiert... ") +
           Format(share(selected, all), QStringLiteral("0.0\\%")) + QStringLiteral("... ") + title;
}

QString SelectionInfoText(int selected, int all) {
    return Format(double(selected), QStringLiteral("#,##0")) + QStringLiteral(" Adressen selektiert = ") +
           Format(share(selected, all), QStringLiteral("0.0")) + QStringLiteral("%");
}

QString SelectionProgressText(int k, int all) {
    return QStringLiteral("Selektion läuft ... ") + Format(share(k, all), QStringLiteral("0\\%"));
}
