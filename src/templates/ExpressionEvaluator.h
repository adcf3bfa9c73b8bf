#pragma once
// An amount typed as a short expression, such as 12,50*3, (100+20)/2, SQR2,
// 5! or @TODAY+30, worked out to a number. The text is rewritten phase by
// phase (brackets, functions, factorials, powers, * / \ MOD, + -,
// comparisons = > <, AND, OR), each step putting its result back as number
// text, until one number is left.
#include <QString>

// The value of the expression. On failure (unequal brackets, a function
// outside its domain, division by zero, an overflow ...) the result is 0 and
// "%" is appended to the text; otherwise the text stays as it is.
double ExpressionEvaluate(QString& text);
