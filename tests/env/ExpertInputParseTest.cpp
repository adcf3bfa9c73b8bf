/*
 * Feeds a table of typed lines to ExpertInputParse and compares the kind and the four text fields
 * of each result. A line is either one of the switch words, recognised in any case and with outer
 * blanks, or it is split at semicolons into file, section, key and value.
 */
#include "env/ExpertSettings.h"

#include <gtest/gtest.h>

using Kind = ExpertInput::Kind;

TEST(ExpertInputParseTest, TableOfTypedLines) {
    // In the split form an empty file or section is accepted, but an empty key gives Rejected with
    // the other parts still filled in. A fifth part is dropped: "a;b;c;d;e" has the value "d".
    // Only the ends of the whole line are trimmed, so " s " keeps its blanks and "  Wert mit
    // Blanks  " at the end of a line loses just the trailing ones.
    const struct {
        QString typed;
        Kind kind;
        QString file, section, key, value;
    } cases[] = {
        {QString(), Kind::Empty, {}, {}, {}, {}},
        {QStringLiteral("   "), Kind::Empty, {}, {}, {}, {}},
        {QStringLiteral("+DEBUG"), Kind::DebugOn, {}, {}, {}, {}},
        {QStringLiteral("  +debug  "), Kind::DebugOn, {}, {}, {}, {}},
        {QStringLiteral("-Debug"), Kind::DebugOff, {}, {}, {}, {}},
        {QStringLiteral("-R"), Kind::WriteProtectOff, {}, {}, {}, {}},
        {QStringLiteral("+Shopping"), Kind::ShoppingOn, {}, {}, {}, {}},
        {QStringLiteral("-shopping"), Kind::ShoppingOff, {}, {}, {}, {}},
        {QStringLiteral("SchreibTest"), Kind::WriteTest, {}, {}, {}, {}},
        // Not a switch word: file "+debug", section "x", no key.
        {QStringLiteral("+debug;x"), Kind::Rejected, QStringLiteral("+debug"), QStringLiteral("x"), {}, {}},
        {QStringLiteral(";Allgemein;DebugMode;1"),
         Kind::IniLine,
         {},
         QStringLiteral("Allgemein"),
         QStringLiteral("DebugMode"),
         QStringLiteral("1")},
        {QStringLiteral(";;Farbe"), Kind::IniLine, {}, {}, QStringLiteral("Farbe"), {}},
        {QStringLiteral("a;b;c;d;e"), Kind::IniLine, QStringLiteral("a"), QStringLiteral("b"),
         QStringLiteral("c"), QStringLiteral("d")},
        {QStringLiteral("a;b;;d"),
         Kind::Rejected,
         QStringLiteral("a"),
         QStringLiteral("b"),
         {},
         QStringLiteral("d")},
        {QStringLiteral("Verzalen.ini;Sec;Key;  Wert mit Blanks  "), Kind::IniLine,
         QStringLiteral("Verzalen.ini"), QStringLiteral("Sec"), QStringLiteral("Key"),
         QStringLiteral("  Wert mit Blanks")},
        {QStringLiteral("x; s ; k ;v"), Kind::IniLine, QStringLiteral("x"), QStringLiteral(" s "),
         QStringLiteral(" k "), QStringLiteral("v")},
    };
    for (const auto& c : cases) {
        const ExpertInput in = ExpertInputParse(c.typed);
        // The typed line is added to each failure message, as the loop alone would not tell which
        // row went wrong.
        const std::string what = c.typed.toStdString();
        EXPECT_EQ(in.kind, c.kind) << what;
        EXPECT_EQ(in.file, c.file) << what;
        EXPECT_EQ(in.section, c.section) << what;
        EXPECT_EQ(in.key, c.key) << what;
        EXPECT_EQ(in.value, c.value) << what;
    }
}
