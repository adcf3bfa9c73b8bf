#pragma once
// The 29 functions of the expression evaluator, each applied to the one
// number behind its name. Included only by the evaluator's files.
#include <QString>

#include <vector>

namespace expression {

struct Function {
    QString name;
    // The value at x; throws Failure where the function is undefined.
    double (*value)(double x);
};

// In search order: every name before each shorter name it contains
// (ARCSINH before ARCSIN before SINH before SIN).
const std::vector<Function>& functions();

} // namespace expression
