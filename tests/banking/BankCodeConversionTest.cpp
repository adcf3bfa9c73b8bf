// The bank-code file conversion on a hand-made Bundesbank file: the new
// "Kontenprüfung.txt", its backup, the bank catalogue, a second run.
#include "banking/BankCodeConversion.h"
#include "common/EnvironmentChecks.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "services/CatalogFiles.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Gives each test its own folders, a two-entry catalogue, a bank-code file and a fixed clock. File
// time and clock both show up in the results: the first in the "Stand=" line, the second in the
// name of the backup.
class BankCodeConversion : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The redirection has to stand before DataFolder() is used below, so that the catalogue
        // and the converted file land under dir().
        folders.under(dir());
        CatalogCountry = QStringLiteral("D-");
        input = dir() + QStringLiteral("/blz_2026_12_pc.txt");
        QFile::copy(testenv::fixture(QStringLiteral("bankcodes/blz_2026_12_pc.txt")), input);
        QFile f(input);
        f.open(QIODevice::ReadWrite);
        // The conversion writes this time as "Stand=01.12.2026 08:15:00". Without it the expected
        // text would depend on when the copy was made. Qt sets file times only on an open file.
        f.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(8, 15)), QFileDevice::FileModificationTime);
        f.close();
        QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
        writeBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"),
                   cp1252::encode(QStringLiteral("[BLZ]\r\n20030040=Spk Musterstadt\r\n"
                                                 "50050050=kreisspk irgendwo, Alt\r\n")));
        // The catalogue was written as plain bytes, past the ini functions, so whatever they have
        // cached must go before the first read.
        inifile::cacheDrop();
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12)); });
    }
    static QString data(const QString& name) { return DataFolder() + u'/' + name; }
    static QString catalogue(const QString& code) {
        int choice = 0;
        return BankCatalogRead(code, choice);
    }
    FolderRedirect folders;
    QString input;
};

} // namespace

TEST_F(BankCodeConversion, FileCatalogueAndBackup) {
    // The backup is made from this old content, which has to come back byte for byte under the
    // backup's name.
    writeBytes(data(QStringLiteral("Kontenprüfung.txt")), "alt\r\n");
    ASSERT_EQ(BankCodesConvert(input), QString());
    // The minor version is padded to two digits and the revision to four, so 7, 3 and 42 would
    // give "Version=7.03" and "ReVersion=0042". The bank rows are not sorted: 30020900 stands
    // before 20030000.
    const QString expected =
        QStringLiteral("[Bankleitzahlen und Kennziffern für Kontoprüfungen]\r\n"
                       "Auszug aus blz_2026_12_pc.txt von https://www.bundesbank.de\r\n"
                       "Stand=01.12.2026 08:15:00\r\n") +
        QStringLiteral("Version=%1.%2\r\nReVersion=%3\r\n")
            .arg(ProgramVersionMajor())
            .arg(ProgramVersionMinor(), 2, 10, QChar(u'0'))
            .arg(ProgramRevision(), 4, 10, QChar(u'0')) +
        QStringLiteral("\r\nBankleitzahl                    Stellen 01-08\r\n"
                       "Prüfziffernberechnungsmethode   Stellen 10-11\r\n\r\n"
                       "10020030 09\r\n20030040 A1\r\n30020900 00\r\n20030000 99\r\n50050050 01\r\n");
    EXPECT_EQ(cp1252::decode(readBytes(data(QStringLiteral("Kontenprüfung.txt")))), expected);
    // The name carries the fixed clock's date and time, with 10:11:12 written as 10-11-12.
    EXPECT_EQ(readBytes(data(QStringLiteral("x-DS-Kontenprüfung_2026-12-17 10-11-12.txt"))),
              QByteArray("alt\r\n"));

    // Without this the catalogue names could be answered from the cache instead of from the file
    // on disk.
    inifile::cacheDrop();
    const struct {
        const char *code, *value;
    } cases[] = {
        {"10020030", "Bankhaus Beispiel"},      {"20030040", "Spk Musterstadt Nord, Spk Musterstadt"},
        {"30020900", "Citibank Privatkunden"},  {"20030000", "Vereins- und Westbank"},
        {"50050050", "kreisspk irgendwo, Alt"},
    };
    // A name from the file goes in front of the one already stored, as for 20030040, while the
    // entry for 50050050 comes out as it went in.
    for (const auto& c : cases)
        EXPECT_EQ(catalogue(c.code), QString::fromUtf8(c.value)) << c.code;

    // A second run finds every name already there.
    const QByteArray catalogueBefore = readBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"));
    // A later time gives the second backup a name of its own. What it holds is the result of the
    // first run, so it is compared with the same expected text.
    setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 20)); });
    ASSERT_EQ(BankCodesConvert(input), QString());
    EXPECT_EQ(readBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt")), catalogueBefore);
    EXPECT_EQ(cp1252::decode(readBytes(data(QStringLiteral("x-DS-Kontenprüfung_2026-12-17 10-20-00.txt")))),
              expected);
}

TEST_F(BankCodeConversion, TheSourceAddressIsASetting) {
    // The setting has to be written before the run that reads it. The fixture makes no
    // "Kontenprüfung.txt", so this is also a conversion with nothing to back up.
    IniWrite(QString(), QString(), QStringLiteral("BlzQuelle"), QStringLiteral("https://example.org/blz"));
    ASSERT_EQ(BankCodesConvert(input), QString());
    EXPECT_TRUE(
        cp1252::decode(readBytes(data(QStringLiteral("Kontenprüfung.txt"))))
            .contains(QStringLiteral("Auszug aus blz_2026_12_pc.txt von https://example.org/blz\r\n")));
}

// Whatever fails, the old file stays as it was and the user is told.
TEST_F(BankCodeConversion, FailuresChangeNothing) {
    writeBytes(data(QStringLiteral("Kontenprüfung.txt")), "alt\r\n");
    const QByteArray catalogueBefore = readBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"));
    EXPECT_TRUE(BankCodesConvert(dir() + QStringLiteral("/fehlt.txt"))
                    .contains(QStringLiteral("kann nicht gelesen")));
    // A folder standing where the backup goes.
    QDir().mkpath(data(QStringLiteral("x-DS-Kontenprüfung_2026-12-17 10-11-12.txt")));
    // The folder has exactly the name the fixed clock gives the backup, so the backup cannot be
    // written. The run has to end there, before the old file or the catalogue is touched, because
    // the old content would otherwise be lost.
    EXPECT_TRUE(BankCodesConvert(input).contains(QStringLiteral("Sicherung")));
    EXPECT_EQ(readBytes(data(QStringLiteral("Kontenprüfung.txt"))), QByteArray("alt\r\n"));
    EXPECT_EQ(readBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt")), catalogueBefore);
}

// The new file does not wait for the catalogue: one that cannot be written
// (a folder stands where it goes) is named, and "Kontenprüfung.txt" is new.
TEST_F(BankCodeConversion, ACatalogueThatCannotBeWrittenLeavesTheNewFileInPlace) {
    writeBytes(data(QStringLiteral("Kontenprüfung.txt")), "alt\r\n");
    const QString catalogueFile = DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt");
    // The file has to go first, since mkpath cannot make a folder where a file of that name
    // stands.
    QFile::remove(catalogueFile);
    QDir().mkpath(catalogueFile);
    EXPECT_TRUE(BankCodesConvert(input).contains(QStringLiteral("Bankleitzahlen-Katalog")));
    EXPECT_TRUE(readBytes(data(QStringLiteral("Kontenprüfung.txt"))).startsWith("[Bankleitzahlen und"));
    EXPECT_TRUE(QFileInfo(catalogueFile).isDir());
}

// The catalogue's names whether the file's codes ascend, as the central
// bank's do, or a code comes again further down.
TEST_F(BankCodeConversion, NamesJoinWhatTheCatalogueAndTheFileHold) {
    // Code and marker take columns 1 to 9, the name 10 to 67, and blanks fill up to 150, so the
    // method "09" stands in columns 151 and 152. A code of another length would shift the name.
    const auto line = [](const char* code, const char* name) {
        return (QByteArray(code) + '1' + QByteArray(name).leftJustified(58, ' ')).leftJustified(150, ' ') +
               "09";
    };
    // In the third row 70000000 comes three times. "Dritte" directly follows another line of its
    // code and is ignored; "Zweite" comes after a different code, so it counts and goes in front
    // of "Erste Bank". In the last row "erste bank" differs only in case and is not added again.
    const struct {
        QByteArray input;
        const char *code, *value;
    } cases[] = {
        {line("20030040", "Volksbank Nord") + "\r\n" + line("60000000", "Neue Bank") + "\r\n", "20030040",
         "Volksbank Nord, Spk Musterstadt"},
        {line("20030040", "Volksbank Nord") + "\r\n" + line("60000000", "Neue Bank") + "\r\n", "60000000",
         "Neue Bank"},
        {line("70000000", "Erste Bank") + "\r\n" + line("10000000", "Andere") + "\r\n" +
             line("70000000", "Zweite") + "\r\n" + line("70000000", "Dritte") + "\r\n",
         "70000000", "Zweite, Erste Bank"},
        {line("70000000", "Erste Bank") + "\r\n" + line("10000000", "Andere") + "\r\n" +
             line("70000000", "erste bank") + "\r\n",
         "70000000", "Erste Bank"},
    };
    const QByteArray catalogueBefore = readBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"));
    for (const auto& c : cases) {
        // The conversion adds names to the catalogue, so each row starts again from the fixture's
        // bytes and does not see the names of the row before.
        writeBytes(DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt"), catalogueBefore);
        writeBytes(input, c.input);
        // The cache is dropped twice: here because the catalogue was just rewritten behind it, and
        // after the run so that the name is read from the disk.
        inifile::cacheDrop();
        ASSERT_EQ(BankCodesConvert(input), QString());
        inifile::cacheDrop();
        EXPECT_EQ(catalogue(QString::fromUtf8(c.code)), QString::fromUtf8(c.value)) << c.input.toStdString();
    }
}
