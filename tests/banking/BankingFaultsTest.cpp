// The DTAUS files and "Kontenprüfung.txt" under failing calls (the k-th
// write, fsync, rename or close fails): each holds its old or its new bytes,
// and when the old, the user was told.
#include "banking/BankCodeConversion.h"
#include "banking/DirectDebits.h"
#include "common/Programs.h"
#include "env/CommandLine.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/StepRunner.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One direct-debit run with a failing call, followed by a check of what is left on the disk. It
// brings its own TestBody instead of using TEST_F, because it runs as a child role that the
// countdown below starts by name.
class DtausUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        QDir().mkpath(DataFolder());
        QDir().mkpath(TempFolder());
        const QString fixture = testenv::fixture(QStringLiteral("dtaus/three/"));
        const QString name = QStringLiteral("Sammellast-0001_Kunden.txt");
        QFile::copy(fixture + name, DataFolder() + u'/' + name);
        const QString out = DataFolder() + QStringLiteral("/DTAus-0001_Kunden.txt");
        const QByteArray before = "old DTAUS bytes";
        const QByteArray after = readBytes(fixture + QStringLiteral("DTAus-0001_Kunden.txt.expected"));
        writeBytes(out, before);
        auto recording = std::make_shared<RecordingBackend>();
        printer().setBackend(recording);
        CommandLineSet({QStringLiteral("makro=sammellast2dta")});
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 30)); });
        // No banking program is started that the run would wait for.
        setWaitSeconds([](double) { QCoreApplication::processEvents(); });
        int errors = 0;
        // A call of this handler counts as the user being told; the checks below only ask whether
        // there was one.
        setErrorHandler([&](const VbError&, const QString&) {
            ++errors;
            return 5;
        });
        inifile::cacheDrop();
        {
            // Calls fail only while this object lives. The block ends it before the results are
            // read, as the checks could otherwise meet the fault themselves.
            faults::Armed armed;
            DirectDebitsConvert();
        }
        const QByteArray got = readBytes(out);
        const bool collectionStays = QFile::exists(DataFolder() + u'/' + name);
        const bool copied =
            !QDir(TempFolder()).entryList({QStringLiteral("Sammellast-*")}, QDir::Files).isEmpty();
        // Three endings are allowed: the old file with an error reported, no file with the
        // collection still in place, or the complete new file. Anything else, such as half a file,
        // fails the comparison with the golden bytes.
        if (got == before) {
            EXPECT_GT(errors, 0) << "the DTAUS file was not written and nobody was told";
        } else if (!QFile::exists(out)) {
            // The collection could not leave the data folder: its DTAUS file
            // went again, and the next run converts it.
            EXPECT_TRUE(collectionStays) << "a collection left without its DTAUS file";
            EXPECT_FALSE(copied) << "a copy of a collection that stays";
        } else {
            EXPECT_EQ(got, after) << "neither the old nor the new DTAUS file";
            // A collection still in the data folder would be converted again by the next run, so
            // beside a new DTAUS file it is accepted only with an error reported.
            EXPECT_TRUE(!collectionStays || errors > 0) << "converted, handed on and still there";
        }
        printer().setBackend(nullptr);
        // The handler refers to the local errors, so it has to be taken out before this method
        // returns.
        setErrorHandler({});
    }
};

TEST_CHILD_ROLE(DtausUnderFaults) {
    return testenv::runFixture<DtausUnderFaults>();
}

// The same scheme for the bank codes. BankCodesConvert returns its failure as a text, so no error
// handler is counted here.
class BankCodesUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
        CatalogCountry = QStringLiteral("D-");
        const QString input = DataFolder() + QStringLiteral("/blz_2026_12_pc.txt");
        QFile::copy(testenv::fixture(QStringLiteral("bankcodes/blz_2026_12_pc.txt")), input);
        const QString target = DataFolder() + QStringLiteral("/Kontenprüfung.txt");
        const QByteArray before = "[alt]\r\n";
        writeBytes(target, before);
        setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 30)); });
        inifile::cacheDrop();
        QString failure;
        {
            faults::Armed armed;
            failure = BankCodesConvert(input);
        }
        const QByteArray got = readBytes(target);
        // The old bytes are fine only together with a failure text; a silent return would let the
        // user believe that the new codes are in use.
        if (got == before) {
            EXPECT_FALSE(failure.isEmpty()) << "the file was not written and nobody was told";
        } else {
            // The heading and the last bank row together show that the file was not cut short at
            // either end.
            EXPECT_TRUE(got.startsWith("[Bankleitzahlen und Kennziffern"));
            EXPECT_TRUE(got.endsWith("50050050 01\r\n")) << "an incomplete Kontenprüfung.txt";
        }
    }
};

TEST_CHILD_ROLE(BankCodesUnderFaults) {
    return testenv::runFixture<BankCodesUnderFaults>();
}

} // namespace

TEST(BankingFaults, DtausFileIsOldOrNew) {
    // Uses EIO, an input or output error, for the failing calls; the bank-code test below uses
    // ENOSPC, a full disk.
    EXPECT_GT(faults::countdown(QStringLiteral("DtausUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("EIO"), 1}),
              0);
}

TEST(BankingFaults, AccountCheckFileIsOldOrNew) {
    EXPECT_GT(faults::countdown(QStringLiteral("BankCodesUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("ENOSPC"), 1}),
              0);
}
