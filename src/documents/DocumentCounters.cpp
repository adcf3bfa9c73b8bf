#include "documents/DocumentCounters.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/VbRuntime.h"
#include "templates/TemplatesIni.h"

#include <cmath>

namespace {

// Beyond this a double no longer holds every whole number.
constexpr double kExactLimit = 9007199254740992.0;

// The leading digits of the answer as a 64-bit number, for values a double
// would round; empty when there are none or they do not fit.
std::optional<qint64> leadingDigits(const QString& answer) {
    const QString t = answer.trimmed();
    int i = 0;
    if (i < t.size() && t[i] == u'+') ++i;
    int end = i;
    while (end < t.size() && t[end].isDigit() && t[end].unicode() < 128)
        ++end;
    bool ok = false;
    const qint64 value = t.mid(i, end - i).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

// A value too large for a double's whole numbers, as 64 bits; nothing when
// the digits are not the number ("1e30") or do not fit.
std::optional<qint64> largeWhole(const QString& answer, double value) {
    const std::optional<qint64> digits = leadingDigits(answer);
    if (!digits || std::abs(double(*digits) - value) > value * 1e-9) return std::nullopt;
    return digits;
}

} // namespace

std::optional<qint64> CounterAnswerValue(const QString& answer) {
    const double value = Val(answer);
    if (!(value > 0)) return std::nullopt;
    if (value < kExactLimit) {
        // Format "0": halves away from zero.
        const qint64 whole = qint64(std::floor(value + 0.5));
        return whole > 0 ? std::optional<qint64>(whole) : std::nullopt;
    }
    return largeWhole(answer, value);
}

std::optional<QString> DocNumberAnswerValue(const QString& answer) {
    if (answer.isEmpty()) return std::nullopt;
    const double value = Val(answer);
    if (!(value >= 1)) return std::nullopt;
    if (value >= kExactLimit) {
        const std::optional<qint64> whole = largeWhole(answer, value);
        if (!whole) return std::nullopt;
        return QString::number(*whole);
    }
    return Str(value).trimmed();
}

QString CounterNameOf(const QString& caption) {
    QString name = TextFirstWord(caption, QStringLiteral("/"));
    name.remove(u'&');
    return ReplaceAll(name, QStringLiteral("  "), QStringLiteral(" ")).trimmed();
}

QString CounterSectionOf(int index) {
    if (index == 0) return QStringLiteral("Def");
    return QStringLiteral("Bedingter Zähler ") + QString::number(index).rightJustified(2, u'0');
}

QString CounterKeyOf(int index) {
    return index == 0 ? QStringLiteral("DocNummer") : QStringLiteral("Zähler");
}
