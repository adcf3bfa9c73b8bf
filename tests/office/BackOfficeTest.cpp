// The back office's running numbers, the order file's path, the yearly log
// and the mail signature.
#include "office/BackOffice.h"
#include "OfficeFixture.h"
#include "env/OrderNumber.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/VbError.h"
#include "services/MailSignature.h"
#include "support/ChildRole.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using BackOfficeFiles = OfficeTest;

// Step 0 is a plain look at the number, a step of 1 draws the next one and stores it.
TEST_F(BackOfficeFiles, OrderNumberReadsWithoutWritingAndAdvancesUnderTheLock) {
    // Step 0 on a missing key: 0, and nothing written.
    EXPECT_EQ(OrderNumberAdvance(0), 0);
    EXPECT_FALSE(QFileInfo::exists(officeIni()));
    writeBytes(officeIni(), "[Allgemein]\r\nAuftragsNr=12.6\r\n");
    // writeBytes goes past the INI functions, so contents they may have cached must be dropped
    // before the next read.
    inifile::cacheDrop();
    // 12.6 is rounded to 13 for the caller while the file keeps its 12.6.
    EXPECT_EQ(OrderNumberAdvance(0), 13);
    EXPECT_EQ(readBytes(officeIni()), QByteArray("[Allgemein]\r\nAuftragsNr=12.6\r\n"));
    // A step draws the next whole number and stores it.
    EXPECT_EQ(OrderNumberAdvance(1), 14);
    // The stored value is now the whole number just drawn; the fraction is gone.
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "AuftragsNr"), "14");
    EXPECT_EQ(OrderNumberAdvance(1), 15);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(BackOfficeFiles, AnOrderNumberThatCannotBeStoredIsReported) {
    // A folder where the INI must go: nothing can be written, for root too.
    QDir().mkpath(officeIni());
    // The answer is queued before the call because the dialog comes up inside it.
    scriptedDialogs().answer(vbOK);
    OrderNumberAdvance(1);
    // A fatal check, so that last() is not asked when no dialog was recorded.
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, "Fehler beim Fortführen der laufenden Auftragsnummer");
}

// A missing key counts as 0, so the first number drawn is 1. The closing step of 0 shows that
// looking does not use up a number.
TEST_F(BackOfficeFiles, InvoiceNumberCountsFromZero) {
    EXPECT_EQ(InvoiceNumberAdvance(0), 0);
    EXPECT_EQ(InvoiceNumberAdvance(1), 1);
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "RechnungNr"), "1");
    EXPECT_EQ(InvoiceNumberAdvance(1), 2);
    EXPECT_EQ(InvoiceNumberAdvance(0), 2);
}

TEST_F(BackOfficeFiles, WithoutABackOfficeThereAreNoNumbersAndAMessageNamesIt) {
    IniWrite(QString(), "Allgemein", "VertriebOrdner", QString());
    // Without a folder, looking at the order number quietly yields 0, while drawing an invoice
    // number throws: no number may be given out that cannot be stored.
    EXPECT_EQ(OrderNumberAdvance(0), 0);
    EXPECT_THROW(InvoiceNumberAdvance(1), VbError);
    EXPECT_TRUE(BackOfficeFolderProblem().contains("VertriebOrdner"));
    IniWrite(QString(), "Allgemein", "VertriebOrdner", office());
    // An empty result means no problem. With subfolder names given, those must exist as well, and
    // the message for a missing one holds its full path.
    EXPECT_EQ(BackOfficeFolderProblem({"Post", "Statistik"}), QString());
    QDir(office() + "/Statistik").removeRecursively();
    EXPECT_TRUE(BackOfficeFolderProblem({"Post", "Statistik"}).contains(office() + "/Statistik"));
}

TEST_F(BackOfficeFiles, TheOrderFileLiesInTheQuarterOfToday) {
    // One minute lies between the two fixed times, 31 March 23:59 and 1 April 00:00, and the
    // folder changes from 2026-1 to 2026-2.
    fixDay(QDateTime(QDate(2026, 3, 31), QTime(23, 59)));
    EXPECT_EQ(OrderFilePath(7), office() + "/Post/Aufträge_2026-1/Auftrag_#00007.txt");
    fixDay(QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
    EXPECT_EQ(OrderFilePath(7), office() + "/Post/Aufträge_2026-2/Auftrag_#00007.txt");
    // Asking for the path is enough to create the quarter's folder.
    EXPECT_TRUE(QFileInfo(office() + "/Post/Aufträge_2026-2").isDir());
    // Five digits are a minimum width: 7 becomes 00007, while 123456 keeps all six.
    EXPECT_EQ(OrderFilePath(123456), office() + "/Post/Aufträge_2026-2/Auftrag_#123456.txt");
    // Only the quarter folder is made.
    QDir(office() + "/Post").removeRecursively();
    EXPECT_THROW(OrderFilePath(7), VbError);
}

TEST_F(BackOfficeFiles, TheLogHasTenCharactersOfUserAndAFilePerYear) {
    fixDay(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58)));
    // Thirteen characters, cut to "Abcdefghij" in the log. The shorter "Abc" is filled up with
    // blanks to the same ten, so the texts line up.
    IniWrite(QString(), "Allgemein", "User", "Abcdefghijklm");
    BackOfficeLogWrite("Info: eins");
    IniWrite(QString(), "Allgemein", "User", "Abc");
    // An empty entry gives a bare line end, without time or user.
    BackOfficeLogWrite(QString());
    BackOfficeLogWrite("Info: zwei");
    // Three seconds after the earlier entries, but in the next year: the entry must open a new
    // file and leave the old one as it is.
    fixDay(QDateTime(QDate(2027, 1, 1), QTime(0, 0, 1)));
    BackOfficeLogWrite("Info: drei");
    EXPECT_EQ(readBytes(office() + "/Logbuch/Logbuch_2026.txt"),
              QByteArray("31.12.2026 23:59:58  Abcdefghij Info: eins\r\n"
                         "\r\n"
                         "31.12.2026 23:59:58  Abc        Info: zwei\r\n"));
    EXPECT_EQ(readBytes(office() + "/Logbuch/Logbuch_2027.txt"),
              QByteArray("01.01.2027 00:00:01  Abc        Info: drei\r\n"));
}

TEST_F(BackOfficeFiles, TheSignatureIsBuiltOnceWithTheStartDay) {
    fixDay(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    IniWrite(QString(), "Vertrieb", "BetreiberZeile1", "Zadaziz-Ezovaduda · Erika Muster");
    IniWrite(QString(), "Vertrieb", "BetreiberZeile2", "Hauptstr. 1 · D-12345 Berlin");
    IniWrite(QString(), "Vertrieb", "BetreiberZeile3", "buero@example.org · Fax: 030 123");
    IniWrite(QString(), "Vertrieb", "BetreiberZeile4", "www.example.org");
    MailSignatureInit();
    // The clock moves on a day after the text was built; the last line must still say 20.12.2026.
    fixDay(QDateTime(QDate(2026, 12, 21), QTime(9, 0)));
    const QString rule(50, u'_');
    EXPECT_EQ(MailSignature,
              rule +
                  "\r\n\r\nZadaziz-Ezovaduda · Erika Muster\r\nHauptstr. 1 · D-12345 Berlin\r\n"
                  "buero@example.org · Fax: 030 123\r\nwww.example.org\r\n" +
                  rule +
                  "\r\n\r\nWenn Sie Bezug auf diese eMail nehmen, dann bitte\r\n"
                  "diesen Text mit an die Antwort haengen.   Danke.\r\n" +
                  rule + "\r\n\r\neMail vom 20.12.2026");
    // The signature is a global and would otherwise still be set in later tests.
    MailSignature.clear();
}

// The child of the test below: draws invoice and order numbers and writes them out.
TEST_CHILD_ROLE(NumbersDraw) {
    const QString out = qEnvironmentVariable("VERZALEN_NUMBERS_OUT");
    // The setting is written only where it differs, so a child that finds the right folder leaves
    // the INI alone.
    if (IniRead(QString(), "Allgemein", "VertriebOrdner") != qEnvironmentVariable("VERZALEN_OFFICE"))
        IniWrite(QString(), "Allgemein", "VertriebOrdner", qEnvironmentVariable("VERZALEN_OFFICE"));
    QStringList lines;
    for (int i = 0; i < 200; ++i) {
        // The letters keep the two series apart, so that an invoice and an order number of equal
        // value do not count as a duplicate.
        lines << "R" + QString::number(InvoiceNumberAdvance(1));
        lines << "A" + QString::number(OrderNumberAdvance(1));
    }
    QFile f(out);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(lines.join('\n').toUtf8());
    // Exit code 3 stands for a dialog that came up while drawing, 1 for an output file that would
    // not open.
    return scriptedDialogs().calls().empty() ? 0 : 3;
}

TEST_F(BackOfficeFiles, TwoProcessesNeverDrawTheSameNumber) {
    writeBytes(officeIni(), "[Allgemein]\r\nAuftragsNr=100\r\nRechnungNr=5000\r\n");
    std::vector<std::unique_ptr<QProcess>> children;
    // Both children are started before either is waited for; otherwise they would draw one after
    // the other and never compete.
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        testenv::startChild(
            *p, "NumbersDraw",
            {{"VERZALEN_NUMBERS_OUT", dir() + "/out" + QString::number(i)}, {"VERZALEN_OFFICE", office()}});
        children.push_back(std::move(p));
    }
    for (auto& p : children) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    std::set<QString> seen;
    for (int i = 0; i < 2; ++i)
        for (const QString& line :
             QString::fromUtf8(readBytes(dir() + "/out" + QString::number(i))).split('\n'))
            EXPECT_TRUE(seen.insert(line).second) << line.toStdString();
    // Two children, 200 rounds, two numbers a round: 800 different lines.
    EXPECT_EQ(seen.size(), 800u);
    // The children changed the INI from outside this process, so a cached copy here would be
    // stale.
    inifile::cacheDrop();
    // 100 plus 2 times 200 is 500, and 5000 plus 400 is 5400: no draw was lost either.
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "AuftragsNr"), "500");
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "RechnungNr"), "5400");
}
