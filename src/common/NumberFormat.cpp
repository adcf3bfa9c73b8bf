#include "common/NumberFormat.h"

#include "platform/VbError.h"
#include "platform/VbRuntime.h"

#include <cmath>
#include <vector>

namespace {

struct UnitStep {
    double divisor;
    const char* unit;
};

struct UnitKind {
    double startDivisor;
    const char* startUnit;
    std::vector<UnitStep> steps;
};

const UnitKind& unitKind(const QString& name) {
    static const UnitKind number{
        1, " ", {{1e3, "Tsd"}, {1e6, "Mio"}, {1e9, "Mrd"}, {1e12, "Bio"}, {1e15, "Brd"}}};
    // From PiB on the powers of 1024 as the program has always written them, to 15 digits.
    static const UnitKind bytes{1,
                                "B",
                                {{1024, "KiB"},
                                 {1048576, "MiB"},
                                 {1073741824, "GiB"},
                                 {1099511627776, "TiB"},
                                 {1.12589990684262E+15, "PiB"},
                                 {1.15292150460685E+18, "EiB"},
                                 {1.18059162071741E+21, "ZiB"},
                                 {1.20892581961463E+24, "YiB"}}};
    static const UnitKind length{1e-24,
                                 "ym",
                                 {{1e-21, "zm"},
                                  {1e-18, "am"},
                                  {1e-15, "fm"},
                                  {1e-12, "pm"},
                                  {1e-9, "nm"},
                                  {1e-6, "\u00B5m"},
                                  {1e-3, "mm"},
                                  {1, "m"},
                                  {1000, "km"},
                                  {299792458, "LichtSekunden"},
                                  {17987547480, "LichtMinuten"},
                                  {1079252848800, "LichtStunden"},
                                  {25902068371200, "LichtTage"},
                                  {9460730472580800, "LichtJahre"},
                                  {9.4607304725808E+21, "Mio LichtJahre"},
                                  {9.4607304725808E+24, "Mrd LichtJahre"},
                                  {9.4607304725808E+27, "Bio LichtJahre"},
                                  {9.4607304725808E+30, "Brd LichtJahre"}}};
    static const UnitKind prefixes{1,
                                   "",
                                   {{1e-24, "y"},
                                    {1e-21, "z"},
                                    {1e-18, "a"},
                                    {1e-15, "f"},
                                    {1e-12, "p"},
                                    {1e-9, "n"},
                                    {1e-6, "\u00B5"},
                                    {1e-3, "m"},
                                    {1, " "},
                                    {1e3, "K"},
                                    {1e6, "M"},
                                    {1e9, "G"},
                                    {1e12, "T"},
                                    {1e15, "P"},
                                    {1e18, "E"},
                                    {1e21, "Z"},
                                    {1e24, "Y"}}};
    if (name == u"zahl") return number;
    if (name == u"byte") return bytes;
    if (name == u"laenge") return length;
    return prefixes;
}

} // namespace

QString UnitFormat(double value, const QString& kind) {
    const QString name = kind == u"1" ? QStringLiteral("zahl") : Trim(LCase(kind));
    const UnitKind& k = unitKind(name);
    double shown = value / k.startDivisor;
    QString unit = QString::fromUtf8(k.startUnit);
    for (const UnitStep& step : k.steps) {
        if (step.divisor * 0.6 <= value) {
            shown = value / step.divisor;
            unit = QString::fromUtf8(step.unit);
        }
    }
    const bool wholeBytes = name == u"byte" && value < 1024;
    return Format(shown, wholeBytes ? QStringLiteral("#,##0") : QStringLiteral("#,##0.00")) + u' ' + unit;
}

QString NumberFormatPadded(double number, const QString& mask) {
    const bool negative = number < 0;
    QString text = Format(std::fabs(number), mask);
    const qsizetype width = text.size();
    static const QString digitsAndPoints = QStringLiteral("0123456789.,");
    for (;;) {
        if (text.size() < 2 || !digitsAndPoints.contains(text.at(1))) break;
        const qsizetype before = text.size();
        if (text.startsWith(u'0')) text.remove(0, 1);
        if (text.startsWith(u'.')) text.remove(0, 1);
        if (text.size() == before) break;
    }
    text = text.rightJustified(width, u' ');
    if (negative) {
        if (text.startsWith(u' '))
            text[0] = u'-';
        else
            text.prepend(u'-');
    }
    return text;
}

QString BarText(float value, float maximum, int width, const QString& fillCharacters) {
    if (maximum < 1) maximum = 1;
    if (width == 0) width = 30;
    if (width < 2) width = 2;
    const QString fill = (fillCharacters + QStringLiteral(":.")).left(2);
    const float reached = std::nearbyint(float(width) * value / maximum);
    const float rest = std::nearbyint(float(width) * (maximum - value) / maximum);
    if (!(reached >= 0) || !(rest >= 0)) throw VbError(5);
    return QString(qsizetype(reached), fill.at(1)) + QString(qsizetype(rest), fill.at(0));
}

double ValOr(const QString& text, double beyondRange) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return beyondRange;
    }
}

double LeadingNumberOrSign(const QString& text) {
    try {
        return Val(text);
    } catch (const VbError&) {
        return Trim(text).startsWith(u'-') ? -1 : 1;
    }
}
