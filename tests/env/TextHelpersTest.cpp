#include "common/TextHelpers.h"
#include "env/TextHeadCut.h"
#include "platform/Codec.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include "env/ini/Ini.h"

#include <cstdint>
#include <iterator>

namespace {

const QString CRLF = QStringLiteral("\r\n");

QString crlf(int n) {
    return CRLF.repeated(n);
}

struct Case {
    const char* name;
    QString in, out;
};

} // namespace

// The head is name-capitalised, which reads the small-word setting.
class TextHeadCutTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        IniWrite(QString(), QString(), QStringLiteral("ImmerKlein"), QString());
    }
};

TEST_F(TextHeadCutTest, Cases) {
    const struct {
        QString text;
        int n;
        QString delimiters, out;
    } cases[] = {
        {QStringLiteral("Musterstraße 12, Hinterhaus"), 5, {}, QStringLiteral("Musterstraße")},
        // The length is clamped to 3..99: at least two characters are taken.
        {QStringLiteral("a b c"), 1, {}, QStringLiteral("a b")},
        {QStringLiteral("a b c"), 3, {}, QStringLiteral("a b")},
        {QString(120, u'x') + QStringLiteral(" y"), 200, {}, QString(120, u'x')},
        {QString(120, u'x'), 200, QStringLiteral("x"), QString(98, u'x')},
        // Mostly capitals: name-capitalised.
        {QStringLiteral("GROSSHANDEL MEIER GMBH"), 10, {}, QStringLiteral("Grosshandel")},
        // The first four characters are always taken, the point at their end goes afterwards.
        {QStringLiteral("Str. 5"), 5, {}, QStringLiteral("Str")},
        {QStringLiteral("Meier-Schulze GmbH"), 3, {}, QStringLiteral("Meier")},
        {QStringLiteral("Meier-Schulze GmbH"), 3, QStringLiteral(" "), QStringLiteral("Meier-Schulze")},
        {QStringLiteral("Meier\t1"), 3, {}, QStringLiteral("Meier")},
        {QStringLiteral("\"Zitat\" x"), 3, {}, QStringLiteral("\"Zitat")},
        {QStringLiteral("ohne"), 10, {}, QStringLiteral("ohne")},
        {QString(), 5, {}, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextHeadCut(c.text, c.n, c.delimiters), c.out) << qPrintable(c.text) << " " << c.n;
}

TEST(LetterCasePercent, Cases) {
    const struct {
        QString text;
        int kind, base;
        float out;
    } cases[] = {
        {QStringLiteral("ABc"), 1, 0, 200.0f / 3},
        {QStringLiteral("ABc"), 1, 1, 200.0f / 3},
        {QStringLiteral("AB1"), 1, 0, 200.0f / 3},
        {QStringLiteral("AB1"), 1, 1, 100},
        {QStringLiteral("AB1"), 0, 1, 0},
        {QStringLiteral("ÄÖü1"), 0, 0, 25},
        {QStringLiteral("ÄÖü1"), 7, 7, 200.0f / 3}, // outside 0..1 counts as 1
        // ß and µ have no other case: no letters.
        {QStringLiteral("ßµ"), 0, 1, 0},
        {QStringLiteral("ßµa"), 0, 0, 100.0f / 3},
        {QString(), 1, 0, 0},
        {QStringLiteral("123"), 1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(LetterCasePercent(c.text, c.kind, c.base), c.out)
            << qPrintable(c.text) << " " << c.kind << " " << c.base;
}

TEST(TextBetween, Cases) {
    const struct {
        QString text, start, end, out;
    } cases[] = {
        {QStringLiteral("Name: Meier"), QStringLiteral("name:"), QStringLiteral("x"),
         QStringLiteral(" Meier")},
        // The character right behind the start marker is never the end marker.
        {QStringLiteral("ab[]cd]"), QStringLiteral("["), QStringLiteral("]"), QStringLiteral("]cd")},
        {QStringLiteral("a[b]c"), QStringLiteral("["), QStringLiteral("]"), QStringLiteral("b")},
        {QStringLiteral("<B>fett</b>"), QStringLiteral("<b>"), QStringLiteral("</B>"),
         QStringLiteral("fett")},
        {QStringLiteral("Kopf: eins") + CRLF + QStringLiteral("zwei"), QStringLiteral("kopf:"), QString(),
         QStringLiteral(" eins")},
        {QStringLiteral("abc"), QStringLiteral("x"), QStringLiteral("c"), QString()},
        {QStringLiteral("abc"), QString(), QStringLiteral("c"), QString()},
        {QString(), QStringLiteral("a"), QStringLiteral("c"), QString()},
        {QStringLiteral("ab["), QStringLiteral("["), QStringLiteral("]"), QString()},
        {QStringLiteral("ÄRGER: ja"), QStringLiteral("ärger:"), QString(), QStringLiteral(" ja")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBetween(c.text, c.start, c.end), c.out) << qPrintable(c.text);
}

TEST(TextBetweenRemove, Cases) {
    const struct {
        QString text, start, end, out;
    } cases[] = {
        {QStringLiteral("a<b>c"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("ac")},
        {QStringLiteral("a<bc"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("a<bc")},
        {QStringLiteral("abc>"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("abc>")},
        // One marker both opens and closes: found at the same place.
        {QStringLiteral("a#b#c"), QStringLiteral("#"), QStringLiteral("#"), QStringLiteral("ab#c")},
        {QStringLiteral("x<!-- A -->y<!-- B -->z"), QStringLiteral("<!--"), QStringLiteral("-->"),
         QStringLiteral("xy<!-- B -->z")},
        {QStringLiteral("Text<SCRIPT>x</script>Ende"), QStringLiteral("<script>"),
         QStringLiteral("</SCRIPT>"), QStringLiteral("TextEnde")},
        // An end marker before the start marker is not the end of the span.
        {QStringLiteral("a>b<c>d"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("a>bd")},
        {QString(), QStringLiteral("<"), QStringLiteral(">"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextBetweenRemove(c.text, c.start, c.end), c.out) << qPrintable(c.text);
}

TEST(TextFirstAndLastWord, Cases) {
    const struct {
        QString text, delimiters, first, last;
    } cases[] = {
        {QStringLiteral("Berlin-Spandau"), {}, QStringLiteral("Berlin"), QStringLiteral("Spandau")},
        {QStringLiteral("Berlin"), {}, QStringLiteral("Berlin"), QStringLiteral("Berlin")},
        {QStringLiteral("Frankfurt am Main"), {}, QStringLiteral("Frankfurt"), QStringLiteral("Main")},
        {QStringLiteral("eins\tzwei\r\ndrei"), {}, QStringLiteral("eins"), QStringLiteral("drei")},
        {QStringLiteral("Meier (Vertrieb)"), {}, QStringLiteral("Meier"), QString()},
        {QStringLiteral("a.b_c"), {}, QStringLiteral("a"), QStringLiteral("c")},
        {QStringLiteral("a-b c"), QStringLiteral(" "), QStringLiteral("a-b"), QStringLiteral("c")},
        // Delimiters compare ignoring case.
        {QStringLiteral("HausXgartenxteich"), QStringLiteral("x"), QStringLiteral("Haus"),
         QStringLiteral("teich")},
        {QStringLiteral("MÜLLERüber"), QStringLiteral("ü"), QStringLiteral("M"), QStringLiteral("ber")},
        {QString(), {}, QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFirstWord(c.text, c.delimiters), c.first) << qPrintable(c.text);
        EXPECT_EQ(TextLastWord(c.text, c.delimiters), c.last) << qPrintable(c.text);
    }
}

TEST(TextOccurrencesCount, Cases) {
    const struct {
        QString text, search;
        int out;
    } cases[] = {
        {QStringLiteral("aaa"), QStringLiteral("aa"), 2},
        {QStringLiteral("<b>x</B>"), QStringLiteral("<"), 2},
        {QStringLiteral("<b>x</B>"), QStringLiteral("b>"), 2},
        {QStringLiteral("Äpfel äpfel"), QStringLiteral("äpfel"), 2},
        {QStringLiteral("abc"), QStringLiteral("d"), 0},
        {QString(), QStringLiteral("a"), 0},
        {QStringLiteral("abc"), QString(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextOccurrencesCount(c.text, c.search), c.out) << qPrintable(c.text);
}

TEST(CharsTrim, LeftAndRight) {
    const struct {
        QString text, set, left, right;
    } cases[] = {
        {QStringLiteral("--a-b--"), QStringLiteral("-"), QStringLiteral("a-b--"), QStringLiteral("--a-b")},
        {QStringLiteral(" .;x;. "), QStringLiteral(" .;"), QStringLiteral("x;. "), QStringLiteral(" .;x")},
        {QStringLiteral("----"), QStringLiteral("-"), QString(), QString()},
        {QStringLiteral("Aa"), QStringLiteral("a"), QStringLiteral("Aa"), QStringLiteral("A")},
        {QStringLiteral("-a-"), QString(), QStringLiteral("-a-"), QStringLiteral("-a-")},
        {QString(), QStringLiteral("-"), QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharsTrimLeft(c.text, c.set), c.left) << qPrintable(c.text);
        EXPECT_EQ(CharsTrimRight(c.text, c.set), c.right) << qPrintable(c.text);
    }
}

TEST(LineBreaks, TidyAndTrim) {
    const QString text = crlf(2) + u'a' + crlf(5) + u'b' + crlf(1);
    EXPECT_EQ(LineBreaksTidy(text), u'a' + crlf(2) + u'b');
    EXPECT_EQ(LineBreaksTidy(QStringLiteral("\n\ra\n\n\n")), QStringLiteral("a"));
    EXPECT_EQ(LineBreaksTidy(u'a' + crlf(2) + u'b'), u'a' + crlf(2) + u'b');
    EXPECT_EQ(LineBreaksTidy(QString()), QString());

    EXPECT_EQ(LineBreaksTrim(text), u'a' + crlf(5) + u'b');
    EXPECT_EQ(LineBreaksTrim(text, true), crlf(2) + u'a' + crlf(5) + u'b');
    EXPECT_EQ(LineBreaksTrim(QStringLiteral("\n \n")), QStringLiteral(" "));
    EXPECT_EQ(LineBreaksTrim(crlf(3)), QString());
}

TEST(Blanks, LineAndTextTrim) {
    const Case lineCases[] = {
        {"blanks around each break", QStringLiteral("  a  ") + CRLF + QStringLiteral("  b  "),
         QStringLiteral("a") + CRLF + QStringLiteral("b")},
        {"of twelve leading blanks two stay", QStringLiteral("a") + CRLF + QString(12, u' ') + u'b',
         QStringLiteral("a") + CRLF + QStringLiteral("  b")},
        {"of twelve trailing blanks two stay", QStringLiteral("a") + QString(12, u' ') + CRLF + u'b',
         QStringLiteral("a  ") + CRLF + u'b'},
        {"ten go", QStringLiteral("a") + CRLF + QString(10, u' ') + u'b', QStringLiteral("a") + CRLF + u'b'},
        {"TABs stay", QStringLiteral("\ta\t") + CRLF + QStringLiteral("\tb"),
         QStringLiteral("\ta\t") + CRLF + QStringLiteral("\tb")},
        {"line breaks at the ends stay", CRLF + QStringLiteral(" a ") + CRLF, CRLF + u'a' + CRLF},
    };
    for (const Case& c : lineCases)
        EXPECT_EQ(LineBlanksTrim(c.in), c.out) << c.name;

    const Case textCases[] = {
        {"breaks and blanks at the ends go", QStringLiteral(" \r\n a \r\n b \r\n "),
         QStringLiteral("a") + CRLF + u'b'},
        {"lone LF at the ends", QStringLiteral("\n\nab\n"), QStringLiteral("ab")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : textCases)
        EXPECT_EQ(TextBlanksTrim(c.in), c.out) << c.name;
}

TEST(CharsReplace, IgnoresCase) {
    EXPECT_EQ(CharsReplace(QStringLiteral("Anna"), QStringLiteral("a"), QStringLiteral("_")),
              QStringLiteral("_nn_"));
    EXPECT_EQ(CharsReplace(QStringLiteral("a/b\\c:d"), QStringLiteral("/\\:"), QStringLiteral("-")),
              QStringLiteral("a-b-c-d"));
    EXPECT_EQ(CharsReplace(QStringLiteral("Ärger"), QStringLiteral("ä"), QStringLiteral("ae")),
              QStringLiteral("aerger"));
    EXPECT_EQ(CharsReplace(QStringLiteral("abc"), QString(), QStringLiteral("x")), QStringLiteral("abc"));
}

TEST(ControlChars, ReplaceAndSubstitute) {
    QString every;
    for (char16_t code = 0; code < 34; ++code)
        every += QChar(code);
    QString blanks = QString(QChar(0)) + QString(31, u' ') + QStringLiteral(" !");
    QString removed = QString(QChar(0)) + QStringLiteral(" !");
    const struct {
        QString text, with, out;
    } cases[] = {
        {QStringLiteral("a\tb\r\nc"), QStringLiteral(" "), QStringLiteral("a b  c")},
        {QStringLiteral("a\tb\r\nc"), QString(), QStringLiteral("abc")},
        // Code 0 is no control character here.
        {every, QStringLiteral(" "), blanks},
        {every, QString(), removed},
        {QString(), QStringLiteral(" "), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ControlCharsReplace(c.text, c.with), c.out);
        EXPECT_EQ(ControlCharsSubstitute(c.text, c.with), c.out);
    }
    // A replacement that holds the character itself ends after one replacement each.
    EXPECT_EQ(ControlCharsSubstitute(QStringLiteral("a\tb\t"), QStringLiteral("<\t>")),
              QStringLiteral("a<\t>b<\t>"));
}

TEST(SendKeysEscape, Cases) {
    const Case cases[] = {
        {"plus", QStringLiteral("a+b"), QStringLiteral("a{+}b")},
        {"brackets", QStringLiteral("(1)"), QStringLiteral("{(}1{)}")},
        {"braces go", QStringLiteral("{1+1}"), QStringLiteral("1{+}1")},
        {"all six", QStringLiteral("+^%~()"), QStringLiteral("{+}{^}{%}{~}{(}{)}")},
        {"a phone number", QStringLiteral("+49 (30) 123"), QStringLiteral("{+}49 {(}30{)} 123")},
        {"nothing to escape", QStringLiteral("0421 123"), QStringLiteral("0421 123")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendKeysEscape(c.in), c.out) << c.name;
}

TEST(BankNameShorten, Cases) {
    const Case cases[] = {
        {"hyphen and Sparkasse", QStringLiteral("Sparkasse Köln-Bonn"), QStringLiteral("Spk Köln Bonn")},
        {"inside a word", QStringLiteral("Kreissparkasse Heilbronn"), QStringLiteral("KreisSpk Heilbronn")},
        {"any case", QStringLiteral("STADTSPARKASSE München"), QStringLiteral("STADTSpk München")},
        {"a run of blanks is halved", QStringLiteral("Volksbank    Mitte"),
         QStringLiteral("Volksbank  Mitte")},
        {"trimmed", QStringLiteral(" -Sparkasse- "), QStringLiteral("Spk")},
        {"three blanks keep two", QStringLiteral("Bank   Nord"), QStringLiteral("Bank  Nord")},
        {"hyphens between blanks pair with them", QStringLiteral("Spar - und Darlehnskasse"),
         QStringLiteral("Spar  und Darlehnskasse")},
        {"cut short", QStringLiteral("Sparkass"), QStringLiteral("Sparkass")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BankNameShorten(c.in), c.out) << c.name;
        // The same from the name's bytes, as the bank-code file holds them.
        const QByteArray bytes = cp1252::encode(c.in);
        QString fromBytes(bytes.size(), Qt::Uninitialized);
        fromBytes.truncate(BankNameShortenInto(QByteArrayView(bytes), fromBytes.data()));
        EXPECT_EQ(fromBytes, c.out) << c.name << " (bytes)";
    }
}

// The bank-code file's names are shortened from their bytes by a pass of its
// own: it must give what the text's pass gives, wherever blanks, hyphens,
// words and bytes beyond ASCII meet, on either side of its 64-byte limit.
TEST(BankNameShorten, BytesGiveWhatTheTextGives) {
    const QByteArray pieces[] = {"Sparkasse", "SPARKASSE", "sparkass", "Spar", "s",    "S",    " ", "  ",
                                 "-",         "Bank",      ",",        "\xF6", "\xA0", "\x8A", "e", "x"};
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        const qsizetype length = qsizetype(next() % 72);
        while (bytes.size() < length)
            bytes += pieces[next() % std::size(pieces)];
        bytes.truncate(length);
        const QString fromText = BankNameShorten(cp1252::decode(bytes));
        QString fromBytes(bytes.size(), Qt::Uninitialized);
        fromBytes.truncate(BankNameShortenInto(QByteArrayView(bytes), fromBytes.data()));
        ASSERT_EQ(fromBytes, fromText) << bytes.toHex().toStdString();
    }
}
