// Loading logs through the word filter: fixture logs in Windows-1252 with
// empty lines and a settings section, two files of one mask.
#include "services/LogLoad.h"
#include "platform/VbRuntime.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QRandomGenerator>

#include <fnmatch.h>

class LogLoadTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        for (const char* name : {"Log_Umschlag.txt", "Log_Umschlag_alt.txt", "Log_Newsletter.txt"})
            QFile::copy(testenv::fixture(QStringLiteral("journal/") + QString::fromLatin1(name)),
                        dir() + u'/' + QString::fromLatin1(name));
    }
};

namespace {
const QString kA1 = QStringLiteral("01.03.2026 10:00:00  Umschlag: Jürgen Müller / Köln");
const QString kA3 = QStringLiteral("02.03.2026 11:30:00  Umschlag: Erika Schmidt / Berlin");
const QString kA4 = QStringLiteral("[Setup]");
const QString kA5 = QStringLiteral("StartZeile=0");
const QString kA6 = QStringLiteral("03.03.2026 09:15:00  Paket: Anna Meier / Köln");
const QString kB1 = QStringLiteral("05.03.2025 08:00:00  Umschlag: Anna Meier / Bonn");
const QString kB3 = QStringLiteral("06.03.2025 12:00:00  Formblatt: Otto Weiß / Bonn");
} // namespace

TEST_F(LogLoadTest, FilterTextsGiveTheLinesHoldingEveryWord) {
    const struct {
        const char* filter;
        QStringList want;
    } cases[] = {
        {"", {kA1, kA3, kA4, kA5, kA6, kB1, kB3}},
        {"KÖLN umschlag", {kA1}},
        {"\"anna meier\"", {kA6, kB1}},
        {"\"meier anna\"", {}},
        {"meier anna", {kA6, kB1}},
        {"  bonn | umschlag köln", {kB1, kB3}},
        {"#1", {kA1, kA3}},
        {"?ln", {kA1, kA6}},
        {"[a-c]erlin", {kA3}},
        {"weiß", {kB3}},
        {"| nur Kommentar", {kA1, kA3, kA4, kA5, kA6, kB1, kB3}},
        // An unclosed bracket is a plain character, not a failed load.
        {"[setup", {kA4}},
        {"[a-c", {}},
    };
    for (const auto& c : cases) {
        const LogLoadResult r =
            LogLoad(dir(), QStringLiteral("log_umschlag*.TXT"), QString::fromUtf8(c.filter));
        EXPECT_EQ(r.entries, c.want) << c.filter;
        EXPECT_EQ(r.lineCount, 9) << c.filter;
        EXPECT_EQ(r.startLine, 0) << c.filter;
    }
}

TEST_F(LogLoadTest, EmptyLinesShowWhereTheLogAsksForThemAndSettingsComeFromEachFile) {
    const LogLoadResult r = LogLoad(dir(), QStringLiteral("Log_Newsletter.txt"), QString());
    EXPECT_EQ(r.entries.size(), 5);
    EXPECT_EQ(r.entries.at(2), QString());
    EXPECT_EQ(r.startLine, -1);
    for (const char* value : {"-1", "2", "1"}) {
        writeBytes(dir() + QStringLiteral("/x.txt"),
                   QByteArray("a\r\n\r\n[Setup]\r\nLeerzeilen=") + value + "\r\nStartZeile=5\r\n");
        const LogLoadResult x = LogLoad(dir(), QStringLiteral("x.txt"), QString());
        EXPECT_EQ(x.entries.size(), 5) << value;
        EXPECT_EQ(x.startLine, 5);
    }
    writeBytes(dir() + QStringLiteral("/x.txt"), "a\r\n\r\n[Setup]\r\nLeerzeilen=ja\r\nStartZeile=x\r\n");
    const LogLoadResult x = LogLoad(dir(), QStringLiteral("x.txt"), QString());
    EXPECT_EQ(x.entries, (QStringList{"a", "[Setup]", "Leerzeilen=ja", "StartZeile=x"}));
    EXPECT_EQ(x.startLine, -1);
    EXPECT_TRUE(LogLoad(dir(), QStringLiteral("nichts*.txt"), QString()).entries.isEmpty());
    EXPECT_TRUE(
        LogLoad(dir() + QStringLiteral("/fehlt"), QStringLiteral("*.txt"), QString()).entries.isEmpty());
}

TEST_F(LogLoadTest, AFullListKeepsTheNewestLinesBehindADotMarker) {
    QByteArray bytes;
    for (int i = 1; i <= 32001; ++i)
        bytes += "17.12.2026 10:00:00  Zeile " + QByteArray::number(i) + "\r\n";
    bytes += "\r\n";
    writeBytes(dir() + QStringLiteral("/Voll.use"), bytes);
    const LogLoadResult r = LogLoad(dir(), QStringLiteral("voll.use"), QString());
    ASSERT_EQ(r.entries.size(), 32000);
    EXPECT_EQ(r.entries.first(), QStringLiteral("..."));
    EXPECT_EQ(r.entries.at(1), QStringLiteral("17.12.2026 10:00:00  Zeile 3"));
    EXPECT_EQ(r.entries.last(), QStringLiteral("17.12.2026 10:00:00  Zeile 32001"));
    EXPECT_EQ(r.lineCount, 32002);
    bytes.truncate(bytes.indexOf("Zeile 32001"));
    writeBytes(dir() + QStringLiteral("/Voll.use"), bytes.left(bytes.lastIndexOf("\r\n") + 2));
    const LogLoadResult exact = LogLoad(dir(), QStringLiteral("voll.use"), QString());
    EXPECT_EQ(exact.entries.size(), 32000);
    EXPECT_EQ(exact.entries.first(), QStringLiteral("17.12.2026 10:00:00  Zeile 1"));
}

// The word matching agrees with the C library's wildcard matching wherever
// both know the pattern (fnmatch has no "#").
TEST(LogWordMatching, AgreesWithFnmatch) {
    QRandomGenerator rng(29);
    const char* pieces[] = {"a", "b", "c", "?", "*", "[a-c]", "[!b]", "[b-c]", "ab"};
    for (int n = 0; n < 4000; ++n) {
        QString word;
        const int parts = 1 + int(rng.bounded(4));
        for (int i = 0; i < parts; ++i)
            word += QString::fromLatin1(pieces[rng.bounded(int(std::size(pieces)))]);
        QString line;
        const int length = int(rng.bounded(12));
        for (int i = 0; i < length; ++i)
            line += QChar(u"abcd "[rng.bounded(5)]);
        const QString pattern = u'*' + word + u'*';
        const bool want = fnmatch(pattern.toLatin1().constData(), line.toLatin1().constData(), 0) == 0;
        EXPECT_EQ(LogLineMatches(line, {pattern}), want) << qPrintable(pattern) << " / " << qPrintable(line);
    }
}
