/*
 * Drives DebugLog and reads back the file it writes, with clock and tick source pinned so that
 * whole lines can be compared. A call first looks at the debug mode, which comes from the INI on
 * first use or from DebugModeSet, and at ReadOnlyMode. A line that passes is tidied, masked and
 * written as stamp, tick, text and duration with tabs between them. Steps skipped by a quiet
 * StepRunner arrive in the same file once installErrorShow has run. Mode, tick source and handlers
 * outlive a test, so the fixture resets them.
 */
#include "env/DebugLog.h"
#include "env/ErrorShow.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/StepRunner.h"
#include "support/HomeRedirect.h"

namespace {
// Lives outside the fixture so that the captureless tick function can read it; tests advance it to
// produce durations.
qint64 g_tick = 0;
}

class DebugLogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        g_tick = 12345;
        DebugLogReset([] { return g_tick; });
        setClock([] { return QDateTime(QDate(2026, 12, 15), QTime(14, 3, 22)); });
        ReadOnlyMode = 0;
        FoldersInit();
    }
    // The handlers that installErrorShow may have set are process-wide and would otherwise stay
    // active in later tests. Everything is put back before the base class takes its environment
    // down.
    void TearDown() override {
        setErrorHandler({});
        setQuietSkipSink({});
        DebugLogReset();
        ReadOnlyMode = 0;
        ShellTest::TearDown();
    }
    // Has to run before the first DebugLog call of a test, because the mode is read only once.
    void debugModeInIni(const QString& value) { IniWrite({}, "Allgemein", "DebugMode", value); }
    QStringList logLines() const { return cp1252::decode(readBytes(DebugLogPath())).split("\r\n"); }
};

// The first call finds no key, writes 0 and remembers the mode as off, which DebugLogMode reports
// as -1. The 1 written later is therefore not noticed and no log file appears.
TEST_F(DebugLogTest, MissingKeyIsWrittenAsOffAndReadOnce) {
    DebugLog("Start");
    EXPECT_EQ(IniRead({}, "Allgemein", "DebugMode", "fehlt"), "0");
    EXPECT_EQ(DebugLogMode(), -1);
    debugModeInIni("1");
    DebugLog("Weiter");
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
}

TEST_F(DebugLogTest, LinesCarryStampTickTextAndDuration) {
    debugModeInIni("1");
    DebugLog("Start");
    // The next line must show tick 12345 + 250 = 12595 and [250 ms]. The first line has no
    // duration because nothing precedes it.
    g_tick += 250;
    // Outer blanks go, and CR LF, LF and form feed each become one tilde, so an entry stays on one
    // line.
    DebugLog("  zwei\r\nZeilen\nund\fmehr  ");
    DebugLog("[]Dokumente verwalten und suchen");
    // $T in the text suppresses the duration but is itself kept.
    DebugLog("Ohne Zeit $T-Marke");
    // Text is limited to 1500 characters: 1497 remain and three dots follow. The blank entry after
    // it must add no line.
    DebugLog(QString(2000, u'x'));
    DebugLog("   ");
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 6); // five lines and the empty rest after the last CR LF
    EXPECT_EQ(lines[0], "26-12-15 14:03:22\t00012345\tStart\t");
    EXPECT_EQ(lines[1], "26-12-15 14:03:22\t00012595\tzwei~Zeilen~und~mehr\t[250 ms]");
    // The [] prefix marks a title, filled with hyphens to 80 characters: 31 for the words and the
    // blank, then 49 hyphens.
    const QString title = ("Dokumente verwalten und suchen " + QString(99, u'-')).left(80);
    EXPECT_EQ(lines[2], "26-12-15 14:03:22\t00012595\t" + title + "\t[0 ms]");
    EXPECT_EQ(lines[3], "26-12-15 14:03:22\t00012595\tOhne Zeit $T-Marke\t");
    EXPECT_EQ(lines[4], "26-12-15 14:03:22\t00012595\t" + QString(1497, u'x') + "...\t[0 ms]");
    EXPECT_EQ(lines[5], "");
}

TEST_F(DebugLogTest, ClrStartsAFileWithTheHeader) {
    debugModeInIni("1");
    DebugLog("alt");
    // clr is a command and not an entry: it drops the old content, so alt must be gone, and starts
    // again with the header.
    DebugLog("clr");
    const QStringList lines = logLines();
    ASSERT_GT(lines.size(), 18);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], QString(1500, u'='));
    EXPECT_EQ(lines[3], "Das Debug-Logbuch enthält Hinweise zum internen Ablauf des Programms.");
    EXPECT_EQ(lines[7], DebugLogPath());
    EXPECT_EQ(lines[8], "als eMail-Anhang an support@zadaziz-ezovaduda.example senden.");
    EXPECT_EQ(lines[10], "Datei erstellt am 15.12.2026 14:03:22");
    EXPECT_EQ(lines[12], QString(1500, u'-'));
    // The diagnosis report begins with a line break, then the program line.
    EXPECT_EQ(lines[13], "");
    EXPECT_TRUE(lines[14].startsWith("Programm: ")) << lines[14].toStdString();
    EXPECT_TRUE(lines.contains("*** Ordner-Übersicht ***"));
    // Counted from the end, because the diagnosis report in between has no fixed length.
    EXPECT_EQ(lines[lines.size() - 3], "System-Datum/Zeit\tSys-Tick\tProzedur");
    EXPECT_EQ(lines[lines.size() - 2], "26-12-15 14:03:22\t00012345\t\t[0 ms]");
    EXPECT_FALSE(lines.join("\n").contains("alt\t"));
}

TEST_F(DebugLogTest, ReadOnlyRunWritesNothing) {
    // Logging is switched on explicitly, so the absent file can only be due to ReadOnlyMode.
    DebugModeSet(true);
    ReadOnlyMode = -1;
    DebugLog("clr");
    DebugLog("Start");
    EXPECT_FALSE(QFile::exists(DebugLogPath()));
}

// An unquoted password ends at a blank, semicolon or ampersand, a quoted one at its closing quote.
// An empty value is masked too, and pwdatei shows that a name merely beginning with pwd is left
// alone.
TEST_F(DebugLogTest, PasswordsAreMasked) {
    struct Case {
        QString text, logged;
    } cases[] = {
        {"SMTP Passwort=geheim Port=25", "SMTP Passwort=*** Port=25"},
        {"login user=a;password = \"mit blank\";x=1", "login user=a;password = ***;x=1"},
        {"URL ?user=a&PWD=x1&b=2", "URL ?user=a&PWD=***&b=2"},
        {"Passwort=", "Passwort=***"},
        {"Kein Geheimnis: pwdatei=1", "Kein Geheimnis: pwdatei=1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DebugLogMask(c.text), c.logged);
    DebugModeSet(true);
    // The tilde, which the log also puts in place of line breaks, must not end the password, so
    // neither half may appear.
    DebugLog("Verbinde mit Passwort=streng~geheim");
    const QString log = cp1252::decode(readBytes(DebugLogPath()));
    EXPECT_FALSE(log.contains("streng") || log.contains("geheim")) << qPrintable(log);
}

// A quiet runner swallows the error of step 2 and goes on with step 3. The test never calls
// DebugLog itself: the line comes through what installErrorShow connects, so that call has to
// precede the run.
TEST_F(DebugLogTest, StepSkippedByAQuietProcedureIsALine) {
    debugModeInIni("1");
    installErrorShow();
    std::vector<int> done;
    StepRunner run(QStringLiteral("LinkButtonsBuild"), StepRunner::Mode::Quiet);
    run.step(1, [&] { done.push_back(1); });
    run.step(2, [] { throw VbError(VbError::kFileNotFound, "Links.ini"); });
    run.step(3, [&] { done.push_back(3); });
    EXPECT_EQ(done, (std::vector<int>{1, 3}));
    const QStringList lines = logLines();
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join("\n"));
    EXPECT_EQ(lines[0], "26-12-15 14:03:22\t00012345\tLinkButtonsBuild: Schritt 2 übersprungen, "
                        "Fehler 53 Datei nicht gefunden: Links.ini\t");
}
