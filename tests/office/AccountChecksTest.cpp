/*
 * Checks bank details through the account checkers, with small shell scripts written into the
 * back-office folder in place of the external programs. The scripts keep what they were given, so
 * a test can compare the values sent out with the findings, dialogs and clipboard text that come
 * back. One checker is waited for and its output read; the other is started and left to run, so
 * its traces have to be polled for. The online check ends in a recorded address instead of a
 * browser. Time limit and opener are global and are put back after each test.
 */
#include "OfficeToolsFixture.h"

#include "office/AccountChecks.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/TextBox.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace {

// Gives the tests a checker folder with no program put in it; a test that does not call checker()
// therefore meets the missing-program path.
class AccountChecksTest : public OfficeToolsTest {
protected:
    void SetUp() override {
        // The base goes first: backOffice, from which checkerDir is built, belongs to it.
        OfficeToolsTest::SetUp();
        checkerDir = backOffice + QStringLiteral("/Verzalen/KontoChk");
        QDir().mkpath(checkerDir);
        AccountCheckerTimeoutMs = 30000;
    }
    void TearDown() override {
        AccountCheckerTimeoutMs = 30000;
        // The opener may hold a reference to a local list of the finished test, so it must not
        // survive into the next one.
        shell::setOpener({});
        OfficeToolsTest::TearDown();
    }
    // The second checker as a script: it keeps its arguments and input and
    // prints `output` (Windows-1252 bytes) after `before`.
    void checker(const QByteArray& before, const QByteArray& output) {
        const QString path = checkerDir + QStringLiteral("/Chkfile.exe");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // `before` runs ahead of everything else, so a loop there means no output at all. `output`
        // stands in the format string of the shell's printf, which turns \204 or \r into bytes; a
        // percent sign or a single quote in it would not come through as written. args.txt and
        // input.txt have relative names and land in the working folder of the started process.
        f.write("#!/bin/sh\n" + before + "\nprintf '%s\\n' \"$@\" > args.txt\ncat > input.txt\nprintf '" +
                output + "'\n");
        // Closed before anyone starts it: the text must be on disk, and Linux refuses to execute a
        // file still open for writing.
        f.close();
        // A newly created file has no execute permission; the owner's is added to those it has.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString checkerDir;
};

TEST_F(AccountChecksTest, SecondCheckerGetsItsInputAndItsFindingsAreJoined) {
    // Two lines of DOS umlauts: 0x84 is ä, 0x81 ü, 0xE1 ß in the DOS code page.
    checker("", "Konto f\\204lsch\\r\\nPr\\201fziffer Stra\\341e\\r\\n");
    // The blanks around the first value must be gone in ChkIn.txt, where the two values follow a
    // leading 1, separated by commas.
    const AccountCheckResult r = AccountCheckerRun(QStringLiteral(" 12345678 "), QStringLiteral("1234567"));
    EXPECT_TRUE(r.ran);
    // The line end between the two findings becomes one blank, the last one is dropped and a full
    // stop is added.
    EXPECT_EQ(r.findings, QStringLiteral("Konto fälsch Prüfziffer Straße."));
    EXPECT_EQ(readBytes(checkerDir + QStringLiteral("/ChkIn.txt")), QByteArray("1,12345678,1234567\r\n"));
    // The same bytes reach the program on its standard input as lie in the input file.
    EXPECT_EQ(readBytes(checkerDir + QStringLiteral("/input.txt")), QByteArray("1,12345678,1234567\r\n"));
    EXPECT_EQ(readBytes(checkerDir + QStringLiteral("/args.txt")), QByteArray("0\n1\n2\n"));
    // The default program path is written into the back-office INI.
    EXPECT_EQ(IniRead(backOffice + QStringLiteral("/Vertrieb.ini"), QStringLiteral("Pfade"),
                      QStringLiteral("chkBankVelmar")),
              checkerDir + QStringLiteral("/Chkfile.exe"));
}

// Blank output gives no findings, a closing exclamation mark gets no full stop after it, and a
// bare word does. \374 is byte 0xFC, the Windows-1252 ü, so both this and the DOS byte 0x81 must
// be read as ü.
TEST_F(AccountChecksTest, FindingsOfTheCheckerEndings) {
    struct Case {
        QByteArray output;
        QString findings;
    };
    for (const Case& c :
         {Case{"", ""}, Case{"   \\r\\n\\r\\n", ""}, Case{"Konto falsch!\\r\\n", "Konto falsch!"},
          Case{"Pr\\374fziffer", "Prüfziffer."}}) {
        // Each round overwrites the script of the round before; opening for writing alone empties
        // the file.
        checker("", c.output);
        const AccountCheckResult r = AccountCheckerRun(QStringLiteral("12345678"), QStringLiteral("1"));
        EXPECT_TRUE(r.ran);
        EXPECT_EQ(r.findings, c.findings) << c.output.constData();
    }
}

TEST_F(AccountChecksTest, SlowCheckerIsWaitedForAndOneThatNeverEndsIsStopped) {
    // Three seconds of sleep lie well inside the limit of 30000 ms from SetUp, so the output must
    // arrive whole.
    checker("sleep 3", "Konto ok?");
    QFile::copy(testenv::fixture(QStringLiteral("office/statistics/Kunden.dat")),
                checkerDir + QStringLiteral("/ChkOut.txt")); // an old result must not count
    AccountCheckResult r = AccountCheckerRun(QStringLiteral("12345678"), QStringLiteral("1"));
    EXPECT_EQ(r.findings, QStringLiteral("Konto ok?"));

    // The loop stands before the printf, so "nie" is never printed and the time limit alone can
    // end the run.
    checker("while :; do sleep 1; done", "nie");
    AccountCheckerTimeoutMs = 1500;
    r = AccountCheckerRun(QStringLiteral("12345678"), QStringLiteral("1"));
    // A stopped checker still counts as run; the failure is told in the findings, where the ~~
    // stand as plain characters.
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.findings,
              QStringLiteral("Konnte die Ergebnis-Datei~~'") + checkerDir +
                  QStringLiteral("/ChkOut.txt'~~nicht finden.~~Keine Prüfung der Kontodaten möglich."));
}

TEST_F(AccountChecksTest, MissingValuesOrProgramRunNoCheck) {
    // A value of blanks counts as missing: a sound is played, no dialog appears.
    EXPECT_FALSE(AccountCheckerRun(QStringLiteral("  "), QString()).ran);
    EXPECT_EQ(played->played, QStringList{QStringLiteral("#SystemQuestion")});
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // Now the values are there but no script was written, so the dialog must name the full path
    // that was looked for.
    scriptedDialogs().answer(vbOK);
    const AccountCheckResult r = AccountCheckerRun(QStringLiteral("12345678"), QStringLiteral("1"));
    EXPECT_FALSE(r.ran);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Konnte das Prüf-Programm\r\n\r\n'") +
                                                 checkerDir +
                                                 QStringLiteral("/Chkfile.exe'\r\n\r\nnicht finden."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Kontodaten prüfen"));
}

TEST_F(AccountChecksTest, MenuShowsFindingsAndCopiesThemOnYes) {
    checker("", "Konto falsch");
    // The menu command takes its values from the window's boxes, not from arguments.
    main->Feld(18).setText(QStringLiteral("12345678"));
    main->Feld(17).setText(QStringLiteral("99"));
    scriptedDialogs().answer(vbYes);
    mnuChkKontoV_Click(1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Die Bankverbindung ist nicht in Ordnung.\r\n\r\nKonto falsch.\r\n\r\n"
                             "Hinweis in die Zwischenablage kopieren?"));
    // The second button, No, is the default: a hasty Enter leaves the clipboard alone.
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo | vbCritical | vbDefaultButton2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Konto falsch."));

    // Empty output means no findings, and the same command now reports the details as in order.
    checker("", "");
    scriptedDialogs().answer(vbOK);
    mnuChkKontoV_Click(1);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Die Bankverbindung ist in Ordnung."));
    EXPECT_EQ(scriptedDialogs().last().style, vbInformation);
}

TEST_F(AccountChecksTest, FirstCheckerGetsItsIniAndItsScriptStartsInItsFolder) {
    const QString zblz = backOffice + QStringLiteral("/Verzalen/zblz");
    QDir().mkpath(zblz);
    scriptedDialogs().answer(vbOK);
    // Seven digits are refused before anything is written, hence no INI afterwards.
    BankCodeCheckerStart(QStringLiteral("1234567"), QStringLiteral("1"));
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Bankleitzahl ist ungültig."));
    EXPECT_FALSE(QFile::exists(zblz + QStringLiteral("/Auto_1.ini")));

    QFile script(zblz + QStringLiteral("/Auto_1.sh"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("pwd > started.txt\n");
    script.close();
    BankCodeCheckerStart(QStringLiteral("12345678 "), QStringLiteral(" 0815"));
    EXPECT_EQ(readBytes(zblz + QStringLiteral("/Auto_1.ini")),
              QByteArray("[Konto]\r\nBLZ=12345678\r\nKNR=0815\r\n"));
    // The start does not wait for the script to end, so the test polls for its trace.
    ASSERT_TRUE(waitForFile(zblz + QStringLiteral("/started.txt"), 10000));
    // The shell creates started.txt before pwd has written into it; existence alone would let the
    // comparison read an empty file.
    EXPECT_TRUE(waitUntil(
        [&] { return readBytes(zblz + QStringLiteral("/started.txt")) == (zblz + "\n").toUtf8(); }, 5000));
}

TEST_F(AccountChecksTest, OnlineCheckEncodesTheValuesIntoTheConfiguredAddress) {
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    // The & and = would start a second KTO parameter if they went into the address unencoded.
    main->Feld(18).setText(QStringLiteral(" 1234&KTO=9 "));
    main->Feld(17).setText(QStringLiteral("12 34"));
    scriptedDialogs().answer(vbOK);
    mnuChkKontoV_Click(2);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Keine Adresse für die Online-Prüfung eingestellt."));
    // Without a configured address the command ends at its message and opens nothing.
    EXPECT_TRUE(opened.isEmpty());

    IniWrite(QString(), QStringLiteral("Vertrieb"), QStringLiteral("KontoCheckUrl"),
             QStringLiteral("https://pruefung.example/"));
    mnuChkKontoV_Click(2);
    ASSERT_EQ(opened.size(), 1);
    // Compared fully encoded, because the default text form of a QUrl may show some escapes
    // decoded. In 12%2034 the blank is %20 and 34 are the digits after it.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://pruefung.example/bank?BLZ=1234%26KTO%3D9&KTO=12%2034&UN=&PW="));
}

} // namespace
