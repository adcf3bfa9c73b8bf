// The expression evaluator of amount fields: the rewriting phases, the cases
// where they used to read the user wrongly (thousands points, constants inside
// words, exponent letters inside words), its failures (0 and the "%" mark),
// and every function against Python's math module.
#include "templates/ExpressionEvaluator.h"
#include "platform/Clock.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QProcess>

#include <cmath>
#include <numbers>

namespace {

constexpr double kFail = -999999;

struct Case {
    const char* text;
    double expected; // kFail: the evaluation fails
};

void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const QString input = QString::fromUtf8(c.text);
        QString text = input;
        const double value = ExpressionEvaluate(text);
        if (c.expected == kFail) {
            EXPECT_EQ(value, 0) << c.text;
            EXPECT_EQ(text, input + "%") << c.text;
        } else {
            EXPECT_NEAR(value, c.expected, 1e-12 * std::max(1.0, std::fabs(c.expected))) << c.text;
            EXPECT_EQ(text, input) << c.text << ": a success leaves the text alone";
        }
    }
}

} // namespace

using ExpressionEvaluatorTest = VerzalenTest;

TEST_F(ExpressionEvaluatorTest, ArithmeticInTheOrderOfThePhases) {
    expectCases({
        {"12,50*3", 37.5},
        {"(100+20)/2", 60},
        {"1,5*2", 3},
        {"2 + 3", 5},
        {"(2+3)*4", 20},
        {"((2))", 2},
        {"(1+(2*(3+4)))*2", 30},
        {"2^3^2", 64},
        {"2*3+4*5", 26},
        {"10-2-3", 5},
        {"-5+3", -2},
        {"5+-3", 2},
        {"5--3", 8},
        {"2*-3", -6},
        {"7\\2", 3},
        {"-7\\2", -3},
        {"7MOD3", 1},
        {"-7MOD3", -1},
        {"7,5\\2", 4}, // 7.5 rounds half to even: 8 \ 2
        {"7MOD3+1", 2},
        {"5!", 120},
        {"0!", 1},
        {"!", 1},
        {"2.5!", 2.12},
        {"3!*2", 12},
        {"1E3+1", 1001},
        {"1E-3*1000", 1},
        {"1D2", 100},
        {"1E300*1E-300", 1},
        {"1/3*3", 1},
        {"12EUR", 12},
        {"12 eur", 12},
        {"", 0},
        {"abc", 0},
    });
}

TEST_F(ExpressionEvaluatorTest, GermanThousandsPointsAreDroppedBeforeTheComma) {
    expectCases({
        {"1.234,56", 1234.56},
        {"1.234.567", 1234567},
        {"1.234.567,5*2", 2469135},
        {"2*1.234,5", 2469},
        {"(1.000,50+1)", 1001.5},
        {"1.234", 1.234},     // one point and no comma is a decimal point
        {"12.34,5", 12.34},   // not grouped in threes: left as it was typed
        {"1.23.456", 1.23},   // the same
        {"1.2345,6", 1.2345}, // the same
    });
}

TEST_F(ExpressionEvaluatorTest, ConstantsOnlyWhereNoLetterOrDigitTouchesThem) {
    setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); });
    const double day = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 17));
    expectCases({
        {"PI", std::numbers::pi},
        {"2*PI", 2 * std::numbers::pi},
        {"pi", 0}, // no constant and no number
        {"e", std::numbers::e},
        {"e^2", std::exp(2.0)},
        {"1e3", 1000},
        {"sec0", 1}, // the secant, not s, Euler's number, c
        {"exp1", std::numbers::e},
        {"sin0", 0},
        {"PI2", 0}, // a word, not pi times anything
        {"@TODAY", day},
        {"@TODAY+1", day + 1},
        {"@TODAY+30", day + 30},
        {"@TODAY-@TODAY", 0},
        {"\"PI\"=\"PI\"", -1},                         // inside quotes PI stays a text ...
        {"(\"PI\"=\"PI\")+PI", -1 + std::numbers::pi}, // ... and the one behind is still pi
    });
    setClock([] { return QDateTime(QDate(2026, 12, 18), QTime(0, 0, 1)); });
    expectCases({{"@TODAY", day + 1}}); // a run past midnight counts the new day
}

TEST_F(ExpressionEvaluatorTest, ComparisonsAndLogicalOperators) {
    expectCases({
        {"3=3", -1},
        {"3>4", 0},
        {"3<4", -1},
        {"2+2=4", -1},
        {"NOT0", -1},
        {"NOT0=NOT0", -1},
        {"NOT5", -6},
        {"3AND5", 1},
        {"3OR4", 7},
        {"1=1OR2=3", -1},
        {"1=1AND2=3", 0}, // the D of AND is no exponent letter
        {"1=1AND2=2", -1},
        {"1OR2AND3", 3}, // every AND before any OR
        {"\"ab\"=\"AB\"", -1},
        {"\"ab\"<\"b\"", -1},
        {"\"b\">\"ab\"", -1},
        {"\"ab\"=\"abc\"", 0},
    });
}

TEST_F(ExpressionEvaluatorTest, FailuresGiveNothingAndMarkTheText) {
    expectCases({
        {"(5", kFail},
        {"5)", kFail},
        {")5(", kFail}, // counts agree, but the bracket has no partner
        {"7/0", kFail},
        {"7\\0", kFail},
        {"7\\0,4", kFail}, // the divisor rounds to 0
        {"7MOD0", kFail},
        {"171!", kFail},
        {"12345!", kFail}, // five digits
        {"LOG0", kFail},
        {"SQR-4", kFail},
        {"(1/0)+1", kFail}, // a failed bracket fails the whole
        {"2*(SQR-1)", kFail},
        {"*5", kFail},
        {"5-", kFail}, // an operator with nothing after it
        {"10+", kFail},
        {"3*", kFail},
        {"^2", kFail},
        {"=3", kFail},
        {"5%", kFail},
        {"1E308*10", kFail},    // overflow
        {"10^400", kFail},      // overflow
        {"1E999", kFail},       // too large to read
        {"(0-8)^(1/3)", kFail}, // no real value
        {"0^-1", kFail},
        {"EXP1000", kFail},
        {"NOT1E10", kFail}, // outside 32 bits
        {"1E10AND1", kFail},
        {"3E9\\2", kFail},
        {"TAN1.5707963267948966", kFail}, // exactly half pi
        {"\"AB\"=AB", kFail},             // a quoted comparison without its second text
    });
}

TEST_F(ExpressionEvaluatorTest, DeepBracketsFailInsteadOfRunningTheStackOut) {
    QString nested = QString(150, u'(') + "1+1" + QString(150, u')');
    EXPECT_EQ(ExpressionEvaluate(nested), 2);
    QString deep = QString(20000, u'(') + "1" + QString(20000, u')');
    const QString before = deep;
    EXPECT_EQ(ExpressionEvaluate(deep), 0);
    EXPECT_EQ(deep, before + "%");
}

// Each function at a few points, against Python's math module (the reference
// is computed by a python3 started here); "fail" where Python finds the value
// undefined, too large or a division by zero.
TEST_F(ExpressionEvaluatorTest, EveryFunctionAgreesWithPythonsMath) {
    const struct {
        const char* name;
        const char* python; // of x
        std::vector<const char*> points;
    } functions[] = {
        {"ARCSINH", "math.asinh(x)", {"0", "0.5", "-2", "1E6"}},
        {"ARCCOSH", "math.acosh(x)", {"1", "2", "10", "0.5", "-2"}},
        {"ARCTANH", "math.atanh(x)", {"0", "0.5", "-0.9", "1", "2"}},
        {"ARCSECH", "math.acosh(1/x)", {"1", "0.5", "0.1", "2", "-0.5", "0"}},
        {"ARCCSCH", "math.asinh(1/x)", {"1", "-2", "0.25", "0"}},
        {"ARCCOTH", "math.atanh(1/x)", {"2", "-3", "1.5", "1", "0.5", "0"}},
        {"ARCSIN", "math.asin(x)", {"0", "0.5", "-1", "1", "2"}},
        {"ARCCOS", "math.acos(x)", {"0", "0.5", "-1", "1", "-1.5"}},
        {"ARCSEC", "math.acos(1/x)", {"2", "1", "-1", "-2", "10", "0.5", "0"}},
        {"ARCCSC", "math.asin(1/x)", {"2", "1", "-1", "-2", "0.5", "0"}},
        {"ARCCOT", "math.pi/2-math.atan(x)", {"1", "0", "-1", "100"}},
        {"SINH", "math.sinh(x)", {"0", "1", "-2.5", "1000"}},
        {"TANH", "math.tanh(x)", {"0", "0.5", "-3", "1000"}},
        {"SECH", "1/math.cosh(x)", {"0", "1", "-2", "700"}},
        {"CSCH", "1/math.sinh(x)", {"1", "-0.5", "0"}},
        {"COTH", "1/math.tanh(x)", {"1", "-2", "0"}},
        {"SEC", "1/math.cos(x)", {"0", "1", "-2", "3"}},
        {"CSC", "1/math.sin(x)", {"1", "-2", "0"}},
        {"COT", "1/math.tan(x)", {"1", "-0.5", "3", "0"}},
        {"SIN", "math.sin(x)", {"0", "2", "-2", "3.5"}},
        {"COS", "math.cos(x)", {"0", "2", "-1", "6"}},
        {"TAN", "math.tan(x)", {"0", "1", "-1.2", "3"}},
        {"ATN", "math.atan(x)", {"0", "1", "-1E3"}},
        {"LOG", "math.log(x)", {"1", "2", "0.5", "1E10", "0", "-1"}},
        {"EXP", "math.exp(x)", {"0", "1", "-2", "700", "1000"}},
        {"SQR", "math.sqrt(x)", {"0", "2", "4", "1E-6", "-4"}},
        {"CLG", "math.log10(x)", {"100", "2", "0.001", "0"}},
        {"ABS", "abs(x)", {"0", "-2.5", "3"}},
        {"NOT", "~round(x)", {"0", "5", "-1", "2.5", "3.5"}},
    };
    struct Point {
        QString expression;
        QString python;
    };
    std::vector<Point> points;
    for (const auto& f : functions)
        for (const char* x : f.points)
            points.push_back({QString::fromUtf8(f.name) + QString::fromUtf8(x),
                              QStringLiteral("x=%1\nreport(lambda: %2)").arg(x, f.python)});

    QString script = QStringLiteral("import math\n"
                                    "def report(f):\n"
                                    "    try:\n"
                                    "        print(repr(float(f())))\n"
                                    "    except (ValueError, ZeroDivisionError, OverflowError):\n"
                                    "        print('fail')\n");
    for (const Point& p : points)
        script += p.python + u'\n';
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-")});
    ASSERT_TRUE(python.waitForStarted(10000)) << "python3 is needed for the reference values";
    python.write(script.toUtf8());
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished(30000));
    const QStringList answers =
        QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(answers.size(), qsizetype(points.size())) << python.readAllStandardError().toStdString();

    for (size_t i = 0; i < points.size(); ++i) {
        QString text = points[i].expression;
        const double value = ExpressionEvaluate(text);
        if (answers[qsizetype(i)] == u"fail") {
            EXPECT_EQ(text, points[i].expression + "%") << "fails where Python does";
            EXPECT_EQ(value, 0) << points[i].expression.toStdString();
            continue;
        }
        const double expected = answers[qsizetype(i)].toDouble();
        EXPECT_EQ(text, points[i].expression) << "no failure mark";
        // The result goes through the 15 digits of the number text.
        EXPECT_NEAR(value, expected, 1e-14 * std::max(1.0, std::fabs(expected)))
            << points[i].expression.toStdString();
    }
}

TEST_F(ExpressionEvaluatorTest, AFunctionTakesTheOneNumberBehindItsName) {
    expectCases({
        {"SIN2*3", std::sin(2.0) * 3},
        {"SIN-2", std::sin(-2.0)},
        {"SIN(1+2)", std::sin(3.0)},
        {"1+SIN0", 1},
        {"(CLG100)+1", 3},
        {"ARCCOS0", std::numbers::pi / 2},
        {"ARCSEC2", std::numbers::pi / 3},
        {"ARCCOT1", std::numbers::pi / 4},
        {"SQR4", 2},
        {"SQR2^2", 2},
        {"ARCSINH1", std::asinh(1.0)}, // not SINH, not SIN
    });
}
