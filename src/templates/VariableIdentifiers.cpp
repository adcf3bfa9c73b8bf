// Tick count, random numbers, the user and identifiers of the general
// variables.
#include "env/UserIdentity.h"
#include "platform/Keys.h"
#include "platform/Random.h"
#include "platform/VbRuntime.h"
#include "templates/VariablesEngine.h"

#include <cmath>

namespace {

// The system's tick count as a 32-bit counter shows it: negative after
// about 25 days, and round again after 50.
qint32 systemTicks() {
    return qint32(quint32(quint64(SystemTickCount())));
}

// 0 to 10^digits inclusive: the top value has one digit more.
template <int digits> QString randomNumber(const VariablesCall&) {
    return NumberPattern(Rnd() * std::pow(10.0, digits), digits);
}

} // namespace

std::vector<SimpleVariable> IdentifierVariables() {
    using C = const VariablesCall&;
    return {
        {33, u"{systime}", nullptr, [](C) { return QString::number(systemTicks()); }},
        {109, u"{zufall1}", nullptr, randomNumber<1>},
        {110, u"{zufall2}", nullptr, randomNumber<2>},
        {111, u"{zufall3}", nullptr, randomNumber<3>},
        {112, u"{zufall4}", nullptr, randomNumber<4>},
        {113, u"{zufall5}", nullptr, randomNumber<5>},
        {114, u"{zufall6}", nullptr, randomNumber<6>},
        {115, u"{zufall7}", nullptr, randomNumber<7>},
        {116, u"{zufall8}", nullptr, randomNumber<8>},
        {117, u"{username}", nullptr, [](C) { return UserNameGet(); }},
        {118, u"{guid}", nullptr, [](C) { return GuidNew(); }},
        {119, u"{id}", nullptr,
         [](C c) {
             // The seconds since 1901 alone pass 32 bits.
             const double seconds = double(DateDiff(
                 QStringLiteral("s"), QDateTime(QDate(1901, 1, 1), QTime(0, 0)), c.VariablesReferenceDate()));
             return NumberPattern(seconds + systemTicks() + Rnd() * 99, 1);
         }},
    };
}
