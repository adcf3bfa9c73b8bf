/*
 * Keeps a table that pairs function names with calculations on one double, and functions() hands
 * it out read-only. Each entry is a lambda without captures, so it fits the plain function pointer
 * in Function. Arguments outside a domain end in Failure by way of failWhen; a result that merely
 * overflows, such as EXP of 1000, leaves here as infinity and becomes a Failure once numberText
 * writes it. NOT works on whole numbers: 5 gives -6.
 */
#include "templates/ExpressionFunctions.h"

#include "templates/ExpressionOperands.h"

#include <cmath>

namespace expression {

namespace {

// atan(1) is a quarter of pi, so twice that is the double nearest to pi/2. The pole tests compare
// with exactly this value.
const double halfPi = 2 * std::atan(1.0);

// The value is an argument, so it is worked out before the test: at x = 0 the term 1 / x has
// already become infinity, which doubles allow without trapping, and the throw then discards it.
double failWhen(bool undefined, double value) {
    if (undefined) throw Failure{};
    return value;
}

// The library's inverse and hyperbolic functions give the same values as the
// textbook logarithm forms, without their overflow and cancellation at large
// magnitudes; outside their domain they give NaN, which is a fault.
const std::vector<Function> table = {
    {QStringLiteral("ARCSINH"), [](double x) { return std::asinh(x); }},
    {QStringLiteral("ARCCOSH"), [](double x) { return failWhen(x < 1, std::acosh(x)); }},
    {QStringLiteral("ARCTANH"), [](double x) { return failWhen(std::fabs(x) >= 1, std::atanh(x)); }},
    {QStringLiteral("ARCSECH"), [](double x) { return failWhen(x <= 0 || x > 1, std::acosh(1 / x)); }},
    {QStringLiteral("ARCCSCH"), [](double x) { return failWhen(x == 0, std::asinh(1 / x)); }},
    {QStringLiteral("ARCCOTH"), [](double x) { return failWhen(std::fabs(x) <= 1, std::atanh(1 / x)); }},
    {QStringLiteral("ARCSIN"), [](double x) { return failWhen(std::fabs(x) > 1, std::asin(x)); }},
    {QStringLiteral("ARCCOS"), [](double x) { return failWhen(std::fabs(x) > 1, std::acos(x)); }},
    {QStringLiteral("ARCSEC"), [](double x) { return failWhen(std::fabs(x) < 1, std::acos(1 / x)); }},
    {QStringLiteral("ARCCSC"), [](double x) { return failWhen(std::fabs(x) < 1, std::asin(1 / x)); }},
    {QStringLiteral("ARCCOT"), [](double x) { return halfPi - std::atan(x); }},
    {QStringLiteral("SINH"), [](double x) { return std::sinh(x); }},
    {QStringLiteral("TANH"), [](double x) { return std::tanh(x); }},
    {QStringLiteral("SECH"), [](double x) { return 1 / std::cosh(x); }},
    {QStringLiteral("CSCH"), [](double x) { return failWhen(x == 0, 1 / std::sinh(x)); }},
    {QStringLiteral("COTH"), [](double x) { return failWhen(x == 0, 1 / std::tanh(x)); }},
    {QStringLiteral("SEC"), [](double x) { return failWhen(std::fabs(x) == halfPi, 1 / std::cos(x)); }},
    {QStringLiteral("CSC"), [](double x) { return failWhen(x == 0, 1 / std::sin(x)); }},
    {QStringLiteral("COT"),
     [](double x) { return failWhen(std::fabs(x) == halfPi || x == 0, 1 / std::tan(x)); }},
    {QStringLiteral("SIN"), [](double x) { return std::sin(x); }},
    {QStringLiteral("COS"), [](double x) { return std::cos(x); }},
    {QStringLiteral("TAN"), [](double x) { return failWhen(std::fabs(x) == halfPi, std::tan(x)); }},
    {QStringLiteral("ATN"), [](double x) { return std::atan(x); }},
    {QStringLiteral("LOG"), [](double x) { return failWhen(x <= 0, std::log(x)); }},
    {QStringLiteral("EXP"), [](double x) { return std::exp(x); }},
    {QStringLiteral("SQR"), [](double x) { return failWhen(x < 0, std::sqrt(x)); }},
    {QStringLiteral("CLG"), [](double x) { return failWhen(x <= 0, std::log10(x)); }},
    {QStringLiteral("ABS"), [](double x) { return std::fabs(x); }},
    {QStringLiteral("NOT"), [](double x) { return double(~wholeOperand(x)); }},
};

} // namespace

// The reference stays valid until the program ends. The table is built during static
// initialisation, so another file's static initialiser must not rely on it being filled.
const std::vector<Function>& functions() {
    return table;
}

} // namespace expression
