/*
 * Builds the centimetre lists of the print dialog and interprets stored preset values against
 * them. Both list builders draw on one table in 0.1 cm steps, so an entry's index is its length in
 * millimetres, and PaperSizeFit calculates directly with such indexes. Inserting or dropping an
 * entry would change what stored presets mean.
 */
#include "services/PrinterPresets.h"

#include "platform/VbRuntime.h"

#include <algorithm>
#include <cmath>

QString PrinterPresetName;

const QString kPrinterIni = QStringLiteral("Korv_Prn.ini");
const QString kStandardPrinter = QStringLiteral("*** Standard-Drucker ***");

const std::vector<double>& PresetListValues() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (double x = 0; x <= 50; x += 0.1)
            v.push_back(x);
        return v;
    }();
    return values;
}

namespace {

QString cmText(double value) {
    return Format(value, QStringLiteral("0.0")) + QStringLiteral(" cm");
}

} // namespace

QStringList MarginListTexts(double printableCm) {
    const double limit = std::max(printableCm - 3, 5.0);
    QStringList out;
    for (double v : PresetListValues())
        if (v < limit) out << cmText(v);
    return out;
}

QStringList SizeListTexts() {
    // Takes the place of the value 0, so index 15 still stands for 1.5 cm.
    QStringList out{QStringLiteral("---")};
    for (double v : PresetListValues())
        if (v > 0) out << cmText(v);
    return out;
}

std::optional<int> PresetIndex(const QString& stored, int listCount) {
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    if (!ok || value < -1) return std::nullopt;
    return value > listCount - 1 ? 0 : value;
}

bool PresetAutomatic(const QString& stored) {
    return std::fabs(Val(stored)) == 1;
}

PaperFit PaperSizeFit(int button, int marginX, int marginY, int widthListCount, int heightListCount) {
    static const int paper[3][2] = {{210, 297}, {148, 210}, {105, 148}};
    const int b = std::clamp(button, 0, 2);
    // A4 with margins 10 and 20 gives 210 - 10 - 10 = 190 and 297 - 10 - 20 = 267; the inner max
    // keeps the clamp's bounds in order for a short list.
    auto fit = [](int length, int count) { return std::clamp(length, 10, std::max(10, count - 2)); };
    return {fit(paper[b][0] - 10 - marginX, widthListCount),
            fit(paper[b][1] - 10 - marginY, heightListCount)};
}
