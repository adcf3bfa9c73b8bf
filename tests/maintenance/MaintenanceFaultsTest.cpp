// The catalogues of the take-over and the copies of the data backup under
// failing writes: each file holds its old bytes or its new ones, never a
// part, and when the old bytes stayed the user was told.
#include "MaintenanceFixture.h"
#include "env/DisplayValues.h"
#include "maintenance/BackupCopy.h"
#include "maintenance/CatalogTakeOver.h"
#include "platform/Dialogs.h"
#include "services/CatalogFolder.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using recordlines::make;

namespace {

class CatalogueUnderFaults : public MaintenanceTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.data(faults::folder());
        CatalogCountry = QStringLiteral("D-");
        QDir().mkpath(CatalogFolder());
        const QString catalogue = CatalogFolder() + QStringLiteral("/Plz_Ort-D.txt");
        const QByteArray old = "[PLZ]\r\n11111=Altdorf\r\n";
        const QByteArray changed = "[PLZ]\r\n11111=Neustadt;Altdorf\r\n22222=Zweistadt\r\n";
        writeBytes(catalogue, old);
        load({make({{4, "11111"}, {5, "Neustadt"}}), make({{4, "22222"}, {5, "Zweistadt"}})});
        ScriptedDialogs& d = scriptedDialogs();
        d.clear();
        for (int i = 0; i < 3; ++i)
            d.answer(vbOK);
        {
            faults::Armed armed;
            mnuUebernahmePlzOrt_Click();
        }
        const QByteArray now = readBytes(catalogue);
        EXPECT_TRUE(now == old || now == changed) << now.toStdString();
        bool told = false;
        for (const DialogCall& call : d.calls())
            told = told || call.text.contains(QStringLiteral("konnte nicht geschrieben werden"));
        if (now == old) {
            EXPECT_TRUE(told);
        }
        d.clear();
    }
};
TEST_CHILD_ROLE(CatalogueUnderFaults) {
    return testenv::runFixture<CatalogueUnderFaults>();
}

class BackupCopyUnderFaults : public VerzalenTest {
public:
    void TestBody() override {
        const QString source = dir() + QStringLiteral("/Quelle");
        QDir().mkpath(source);
        const QByteArray fresh(100000, 'n');
        writeBytes(source + QStringLiteral("/Adressen.dat"), fresh);
        const QString backup = faults::folder() + QStringLiteral("/DS");
        const std::optional<BackupEntry> entry = BackupEntryOf(source + u'/');
        ASSERT_TRUE(entry);
        const QString copy = entry->destination(backup) + QStringLiteral("/Adressen.dat");
        QDir().mkpath(QFileInfo(copy).absolutePath());
        const QByteArray old = "alte Sicherung";
        writeBytes(copy, old);
        QFile f(copy);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
        f.close();
        BackupTally tally;
        std::atomic<bool> stop{false};
        {
            faults::Armed armed;
            BackupEntryCopy(
                *entry, backup, tally, [](const QString&) {}, stop);
        }
        const QByteArray now = readBytes(copy);
        EXPECT_TRUE(now == old || now == fresh) << now.size();
        if (now == old) {
            EXPECT_EQ(tally.failed, 1);
        }
        EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral(".ds-part")));
    }
};
TEST_CHILD_ROLE(BackupCopyUnderFaults) {
    return testenv::runFixture<BackupCopyUnderFaults>();
}

} // namespace

TEST(MaintenanceFaults, TheCataloguesHoldTheirOldOrTheirNewBytes) {
    EXPECT_GT(faults::countdown(QStringLiteral("CatalogueUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("EIO"), 1}),
              0);
}

TEST(MaintenanceFaults, TheBackupCopyHoldsItsOldOrItsNewBytes) {
    EXPECT_GT(faults::countdown(QStringLiteral("BackupCopyUnderFaults"),
                                {QStringLiteral("all"), QStringLiteral("ENOSPC"), 1}),
              0);
}
