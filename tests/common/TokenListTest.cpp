#include "common/TokenList.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

QStringList tokens() {
    QStringList list;
    for (int i = 1; i <= TokenCount; ++i)
        list << TokenList[i];
    return list;
}

bool restEmpty() {
    for (int i = TokenCount + 1; i <= 255; ++i)
        if (!TokenList[i].isEmpty()) return false;
    return true;
}

} // namespace

TEST(TokensSplit, Cases) {
    struct Case {
        const char* name;
        QString text, separators;
        QStringList out;
    };
    const Case cases[] = {
        {"separators in a row and at the end",
         QStringLiteral("eins;;zwei;"),
         QStringLiteral(";"),
         {QStringLiteral("eins"), QStringLiteral("zwei")}},
        {"empty text", QString(), QStringLiteral(";"), {}},
        {"leading separators", QStringLiteral(";;a"), QStringLiteral(";"), {QStringLiteral("a")}},
        {"CR LF gives lines",
         QStringLiteral("a\r\nb\r\n\r\nc"),
         QStringLiteral("\r\n"),
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}},
        {"token wholly in quotes loses them",
         QStringLiteral("\"a b\" c"),
         QStringLiteral(" "),
         {QStringLiteral("a b"), QStringLiteral("c")}},
        {"quotes inside a token stay",
         QStringLiteral("x=\"a b\" c"),
         QStringLiteral(" "),
         {QStringLiteral("x=\"a b\""), QStringLiteral("c")}},
        {"two quotes only: an empty entry that counts",
         QStringLiteral("a \"\" b"),
         QStringLiteral(" "),
         {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {"an unclosed quote swallows the rest",
         QStringLiteral("eins \"zwei drei vier"),
         QStringLiteral(" "),
         {QStringLiteral("eins")}},
        {"letters as separators are case-sensitive",
         QStringLiteral("axbXc"),
         QStringLiteral("x"),
         {QStringLiteral("a"), QStringLiteral("bXc")}},
        {"umlauts are plain characters",
         QStringLiteral("Köln|Würzburg"),
         QStringLiteral("|"),
         {QStringLiteral("Köln"), QStringLiteral("Würzburg")}},
    };
    for (const Case& c : cases) {
        QString separators = c.separators;
        EXPECT_EQ(TokensSplit(c.text, separators), c.out.size()) << c.name;
        EXPECT_EQ(tokens(), c.out) << c.name;
        EXPECT_TRUE(restEmpty()) << c.name;
    }
}

TEST(TokensSplit, EmptySeparatorVariableReceivesTheDefaultSet) {
    QString separators;
    EXPECT_EQ(TokensSplit(QStringLiteral("a/b c"), separators), 3);
    EXPECT_EQ(separators, QStringLiteral(" /,;|\t\n\r"));
    EXPECT_EQ(TokensSplit(QStringLiteral("a,b;c|d\te\nf\rg")), 7);
}

TEST(TokensSplit, ClearsTheEntriesOfTheLastSplitButNotEntryZero) {
    TokenList[0] = QStringLiteral("scratch");
    TokensSplit(QStringLiteral("a b c d"), QStringLiteral(" "));
    TokensSplit(QStringLiteral("x"), QStringLiteral(" "));
    EXPECT_EQ(tokens(), QStringList{QStringLiteral("x")});
    EXPECT_TRUE(restEmpty());
    EXPECT_EQ(TokenList[0], QStringLiteral("scratch"));
}

TEST(TokensSplit, PastTheLastEntryTheLastTokenOverwritesEntry255) {
    QStringList words;
    for (int i = 1; i <= 300; ++i)
        words << QStringLiteral("w%1").arg(i);
    EXPECT_EQ(TokensSplit(words.join(u' '), QStringLiteral(" ")), 255);
    EXPECT_EQ(TokenCount, 255);
    EXPECT_EQ(TokenList[254], QStringLiteral("w254"));
    EXPECT_EQ(TokenList[255], QStringLiteral("w300"));
}

TEST(TokenValue, CommandLineSwitch) {
    const QString commandLine = QStringLiteral("/OrdnerDat=\"C:\\Meine Daten\" readonly");
    EXPECT_EQ(TokensSplit(commandLine), 2);
    EXPECT_EQ(TokenList[1], QStringLiteral("OrdnerDat=\"C:\\Meine Daten\""));
    EXPECT_EQ(TokenValue(QStringLiteral("OrdnerDat=")), QStringLiteral("C:\\Meine Daten"));
    EXPECT_EQ(TokenValue(QStringLiteral("ordnerdat=")), QStringLiteral("C:\\Meine Daten"));
    EXPECT_EQ(TokenValue(QStringLiteral("Datei=")), QString());
}

TEST(TokenValue, Cases) {
    TokensSplit(QStringLiteral("Größe=1 datei=a GRÖSSE=2 Datei=b Suche= x"), QStringLiteral(" "));
    struct Case {
        QString prefix, out;
    };
    const Case cases[] = {
        {QStringLiteral("DATEI="), QStringLiteral("b")}, // the later of two matches wins
        {QStringLiteral("größe="), QStringLiteral("1")}, // umlauts ignore case; ß is not SS
        {QStringLiteral("GRÖSSE="), QStringLiteral("2")},
        {QStringLiteral("Suche="), QString()}, // the token is exactly the prefix
        {QString(), QStringLiteral("x")},      // an empty prefix matches every token
        {QStringLiteral("x="), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TokenValue(c.prefix), c.out) << qPrintable(c.prefix);
}

TEST(TokenValue, SearchesWhatCallersWroteIntoTheList) {
    TokensSplit(QStringLiteral("a b"), QStringLiteral(" "));
    TokenList[2] = QStringLiteral("k=\"v\"");
    EXPECT_EQ(TokenValue(QStringLiteral("K=")), QStringLiteral("v"));
}
