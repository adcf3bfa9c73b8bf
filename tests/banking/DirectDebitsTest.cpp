// The direct-debit run on real folders: golden DTAUS files, the refused
// collections, the report, the log and the moved collections.
#include "banking/DirectDebits.h"
#include "banking/DtausRecords.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "env/CommandLine.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs DirectDebitsConvert on redirected folders, with a recorded printer, a fixed clock and the
// macro command line. The clock decides the heading of the report, the year in the log's name and
// the stored time of the last run.
class DirectDebits : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        folders.under(dir());
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 30, 5)); });
        recording = std::make_shared<RecordingBackend>();
        printer().setBackend(recording);
        CommandLineSet({QStringLiteral("makro=sammellast2dta")});
        inifile::cacheDrop();
        // The run waits for the banking program it starts; these tests
        // start none that they wait for.
        setWaitSeconds([](double) { QCoreApplication::processEvents(); });
    }
    // The wait function, the printer backend and the command line are global and would reach into
    // the next test, so they are put back before the base class cleans up.
    void TearDown() override {
        setWaitSeconds({});
        printer().setBackend(nullptr);
        CommandLineReset();
        VerzalenTest::TearDown();
    }
    // The golden files end in ".txt.expected" and do not match "*.txt", so only the collections
    // get into the data folder.
    void collectionsFrom(const QString& caseName) {
        const QDir from(testenv::fixture(QStringLiteral("dtaus/") + caseName));
        for (const QString& name : from.entryList({QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(from.filePath(name), DataFolder() + u'/' + name);
    }
    static QString data(const QString& name) { return DataFolder() + u'/' + name; }
    // Writes a collection with a valid creditor and one debit. The text ends with the heading
    // "[Last_1]", so debitLines become the entries of that section and a refusal can only come
    // from them.
    void collection(const QString& name, const QString& debitLines) {
        writeBytes(
            data(name),
            cp1252::encode(QStringLiteral("[Auftraggeber]\r\nNam=ABC\r\nKNr=1234567\r\nBLZ=37040044\r\n"
                                          "[Allgemein]\r\nNummer=1\r\n[Last_1]\r\n") +
                           debitLines));
    }

    FolderRedirect folders;
    std::shared_ptr<RecordingBackend> recording;
};

} // namespace

// Each case's collections give their golden DTAUS bytes; the collections move
// into the temp folder, the report is printed once and logged.
TEST_F(DirectDebits, GoldenFiles) {
    for (const QString& caseName : {QStringLiteral("three"), QStringLiteral("two_files")}) {
        SCOPED_TRACE(caseName.toStdString());
        // Both cases run in one test, so the folders are emptied in between; files of the first
        // case would otherwise be taken for results of the second.
        QDir(DataFolder()).removeRecursively();
        QDir(TempFolder()).removeRecursively();
        QDir().mkpath(DataFolder());
        QDir().mkpath(TempFolder());
        // The count of printed documents below is meant for one case alone.
        recording->clear();
        collectionsFrom(caseName);
        const QDir fixture(testenv::fixture(QStringLiteral("dtaus/") + caseName));
        // The names come from the fixture, because the run moves the collections out of the data
        // folder.
        const QStringList collections = fixture.entryList({QStringLiteral("*.txt")}, QDir::Files);
        DirectDebitsConvert();
        for (const QString& expected : fixture.entryList({QStringLiteral("*.expected")}, QDir::Files)) {
            // "DTAus-0001_Kunden.txt.expected" becomes "DTAus-0001_Kunden.txt", the name the run
            // has to give its file.
            const QString out = expected.chopped(QStringLiteral(".expected").size());
            const QByteArray want = readBytes(fixture.filePath(expected));
            const QByteArray got = readBytes(data(out));
            EXPECT_EQ(got.size(), want.size()) << out.toStdString();
            // DTAUS records follow one another by length alone, so a line end inside the file
            // would shift the records after it.
            EXPECT_FALSE(got.contains('\n') || got.contains('\r'));
            // Compares only as far as both go, since a difference in length is already reported
            // above, and stops at the first difference because one shifted byte would make the
            // rest differ too.
            for (qsizetype i = 0; i < std::min(got.size(), want.size()); ++i)
                if (got[i] != want[i]) {
                    ADD_FAILURE() << out.toStdString() << ": first difference at position " << i + 1;
                    break;
                }
        }
        for (const QString& name : collections) {
            EXPECT_FALSE(QFile::exists(data(name))) << name.toStdString();
            EXPECT_TRUE(QFile::exists(TempFolder() + u'/' + name)) << name.toStdString();
        }
        EXPECT_EQ(recording->documentsEnded(), 1);
        const QString log =
            cp1252::decode(readBytes(data(QStringLiteral("Log_Lastschriften_eingereicht_2026.txt"))));
        EXPECT_TRUE(
            log.contains(QStringLiteral("DTA-Sammellastschriften ") + data(DtausFileName(collections[0]))));
        EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("LastSammellast2DTA")),
                  QStringLiteral("17.12.2026 10:30:05"));
        EXPECT_TRUE(scriptedDialogs().calls().empty()) << "the macro run shows no message";
    }
}

TEST_F(DirectDebits, ReportLinesAndMessage) {
    collectionsFrom(QStringLiteral("three"));
    // Without the macro command line the run ends with a message. Its answer has to be ready
    // before the run starts.
    CommandLineSet({});
    scriptedDialogs().answer(1);
    DirectDebitsConvert();
    const QStringList texts = recording->texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("DTA-Sammellastschriften vom Do 17.12.2026 10:30")))
        << texts.join('|').toStdString();
    // The report keeps the name as written, umlaut included, and pads it to 27 characters; the
    // capitals and "UE" of DtausText belong to the DTAUS file only.
    const QString line = QStringLiteral("#001    12,50 EUR  ") +
                         QStringLiteral("Jürgen Weiß").leftJustified(27) +
                         QStringLiteral("  10020030  12 345      01.12.2026  Rechnung 1 Kunde 7");
    EXPECT_TRUE(texts.contains(line)) << texts.join('|').toStdString();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1U);
    EXPECT_EQ(
        scriptedDialogs().last().text,
        MsgTextFormat(QStringLiteral("3 Lastschriften über 1254,06 €~in 1 DTA-Datei (=Konto) abgelegt.")));
}

// Values whose cents or digits cannot be told are not guessed: that collection
// gets no DTAUS file and stays, the user is told which file, debit and value.
TEST_F(DirectDebits, RefusedCollectionsStay) {
    // "12,5" has one digit after the comma and "1.234" has three after a lone point, so the cents
    // are unclear. The bank code has nine digits where eight fit, the account eleven where ten
    // fit, and the last row has an IBAN in place of an account number.
    const struct {
        const char* debit;
        const char* says;
    } cases[] = {
        {"Nam=A\r\nBlz=10020030\r\nKNr=5\r\nBet=12,5\r\n", "Lastschrift 1: der Betrag »12,5«"},
        {"Nam=A\r\nBlz=10020030\r\nKNr=5\r\nBet=1.234\r\n", "Lastschrift 1: der Betrag »1.234«"},
        {"Nam=A\r\nBlz=100200301\r\nKNr=5\r\nBet=1,00\r\n", "Lastschrift 1: die Bankleitzahl »100200301«"},
        {"Nam=A\r\nBlz=10020030\r\nKNr=12345678901\r\nBet=1,00\r\n",
         "Lastschrift 1: die Kontonummer »12345678901«"},
        {"Nam=A\r\nBlz=10020030\r\nKNr=DE89370400440532013000\r\nBet=1,00\r\n",
         "Lastschrift 1: die Kontonummer »DE89370400440532013000«"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debit);
        // Each row expects exactly one message, so the calls of the row before have to go.
        scriptedDialogs().clear();
        const QString name = QStringLiteral("Sammellast-0009_Fehler.txt");
        // A DTAUS file left from an earlier run has to disappear when its collection is refused;
        // otherwise the user could hand in old debits as if they were the new ones.
        writeBytes(data(QStringLiteral("DTAus-0009_Fehler.txt")), "from an earlier run");
        collection(name, QString::fromUtf8(c.debit));
        // Each row writes the same file name again, so a cached collection would bring back the
        // values of the row before.
        inifile::cacheDrop();
        scriptedDialogs().answer(1);
        EXPECT_EQ(DirectDebitsConvert(), 0);
        EXPECT_TRUE(QFile::exists(data(name)));
        EXPECT_FALSE(QFile::exists(data(QStringLiteral("DTAus-0009_Fehler.txt"))));
        ASSERT_EQ(scriptedDialogs().calls().size(), 1U);
        EXPECT_TRUE(scriptedDialogs().last().text.contains(name));
        EXPECT_TRUE(scriptedDialogs().last().text.contains(QString::fromUtf8(c.says)))
            << scriptedDialogs().last().text.toStdString();
        EXPECT_EQ(recording->documentsEnded(), 0);
    }
}

// With no collection in the data folder the run starts the program set under "HomeBankNix". The
// blank in the script's name shows that the path is passed as one piece and not split.
TEST_F(DirectDebits, NothingToConvertStartsTheOtherProgram) {
    const QString marker = dir() + QStringLiteral("/started");
    const QString script = dir() + QStringLiteral("/nix prog.sh");
    writeBytes(script, ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("HomeBankNix"), script);
    DirectDebitsConvert();
    // The script runs as a separate process, so its marker may come late; the loop looks for it up
    // to 50 times, 100 ms apart, about five seconds.
    for (int i = 0; i < 50 && !QFile::exists(marker); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(recording->documentsEnded(), 0);
    EXPECT_FALSE(QFile::exists(data(QStringLiteral("Log_Lastschriften_eingereicht_2026.txt"))));
}

TEST_F(DirectDebits, RecordFields) {
    QString why;
    // Comma and point both work before two last digits, and "1.234,56" gives 123456. A number
    // without either is taken as cents: "12" is 12, not 1200. An empty amount is 0 and no error.
    EXPECT_EQ(DtausAmountCents(QStringLiteral("12,50"), &why), 1250);
    EXPECT_EQ(DtausAmountCents(QStringLiteral("12.50"), &why), 1250);
    EXPECT_EQ(DtausAmountCents(QStringLiteral("1.234,56"), &why), 123456);
    EXPECT_EQ(DtausAmountCents(QStringLiteral("12"), &why), 12);
    EXPECT_EQ(DtausAmountCents(QString(), &why), 0);
    // Checked here because the calls below write to the same variable.
    EXPECT_TRUE(why.isEmpty());
    // Blanks between digits are skipped, but the number ends at the first other character, so
    // "12a45" gives 12 without the rest.
    EXPECT_EQ(DtausNumber(QStringLiteral("12 345"), 10, &why), 12345);
    EXPECT_EQ(DtausNumber(QStringLiteral("12a45"), 10, &why), 12);
    // The umlaut and the sharp s take two letters each, so 11 characters become 13, and 14 blanks
    // fill the field to 27.
    EXPECT_EQ(DtausText(QStringLiteral("Jürgen Weiß"), 27), QStringLiteral("JUERGEN WEISS              "));
}

// A name or purpose with a line break (stored as "**" in the collection) or a
// TAB keeps the records at their lengths and puts no line end into the file.
TEST_F(DirectDebits, ControlCharactersInTextsBecomeBlanks) {
    const DtausCreditor creditor{QStringLiteral("Verein\r\nNord"), QStringLiteral("1234567"),
                                 QStringLiteral("37040044")};
    const DtausDebit debit{
        QStringLiteral("Anna\tMuster"), QStringLiteral("37040044"),        QStringLiteral("42"),
        QStringLiteral("1,00"),         QStringLiteral("Beitrag\r\n2026"), QString(1, QChar(0))};
    const DtausResult r = DtausBuild(creditor, {debit}, QDate(2026, 12, 17));
    ASSERT_TRUE(r.error.isEmpty()) << qPrintable(r.error);
    // One debit takes 256 bytes between an opening and a closing record of 128 each.
    ASSERT_EQ(r.bytes.size(), 128 + 256 + 128);
    // The cast is needed where char is signed: a byte from 0x80 up would be negative there and
    // fail the comparison.
    for (const char c : r.bytes)
        EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    // Each control character becomes one blank, so CR and LF leave two and the TAB below leaves
    // one.
    EXPECT_TRUE(r.bytes.contains("VEREIN  NORD"));
    EXPECT_TRUE(r.bytes.contains("ANNA MUSTER"));
    EXPECT_TRUE(r.bytes.contains("BEITRAG  2026"));
}
