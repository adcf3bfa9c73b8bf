// The address file and the address index under failing file calls: whichever
// call fails, the file is the old one or the new one byte for byte, the user
// is told when the change did not reach the file, and once the calls work
// again everything is written.
#include "RecordsFixture.h"
#include "env/FileBackup.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/VbError.h"
#include "records/AddressIndex.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FolderRedirect.h"
#include "support/RecordLines.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A whole save of an address file in the folder the faults are made in, its
// backup, its settings and the family INI beside it.
class SaveUnderFaults : public RecordsTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/kunden.dat");
        // A file that a save writes back byte for byte and that gets a backup.
        const QByteArray before = readBytes(testenv::fixture(QStringLiteral("addressfile/rules.dat")));
        writeBytes(DataFilePath, before);
        Daten_Öffnen();
        const QString added = recordlines::make({{0, QStringLiteral("Neu")}, {1, QStringLiteral("Meier")}});
        const QByteArray after = before + cp1252::encode(added) + "\r\n";
        main->Liste().AddItem(added);
        DataModified = -1;
        errorAnswer = 5; // carry on after each error, through every later step

        {
            faults::Armed armed;
            DataFileSave();
        }
        const QByteArray got = readBytes(DataFilePath);
        if (got == after) {
            EXPECT_EQ(DataModified, 0);
        } else if (got == before) {
            EXPECT_EQ(DataModified, -1) << "the list counts as saved";
            EXPECT_FALSE(errors.empty()) << "the save failed and nobody was told";
        } else {
            ADD_FAILURE() << "neither the old nor the new file: " << firstDifference(got, after);
        }
        EXPECT_TRUE(QDir(DataFolder())
                        .entryList({QStringLiteral(".kunden.dat*")}, QDir::Files | QDir::Hidden)
                        .isEmpty())
            << "a temporary file is left beside the address file";
        const QString backup = FileBackupPath(DataFilePath);
        if (QFileInfo::exists(backup)) {
            EXPECT_EQ(readBytes(backup), before) << "the backup is no whole copy";
        }

        // The calls work again: the next save writes everything.
        errors.clear();
        DataFileSave();
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(readBytes(DataFilePath), after);
        EXPECT_EQ(DataModified, 0);
        Daten_Schließen();
    }
};

TEST_CHILD_ROLE(SaveUnderFaults) {
    return testenv::runFixture<SaveUnderFaults>();
}

// The next address index under failing calls: an index handed out is the one
// the program INI holds, and the next one is larger.
class IndexUnderFaults : public RecordsTest {
public:
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        const QByteArray program = "[Allgemein]\r\nAdressIndex=40\r\n[kunden.dat]\r\nTabLast=2\r\n";
        const QByteArray family = "[Verzalen]\r\nAdressIndex=40\r\nStarts=3\r\n";
        const QString familyIni = ConfigFolder() + QStringLiteral("/Korvin.ini");
        writeBytes(ProgramIniPath, program);
        writeBytes(familyIni, family);

        qint32 handedOut = 0;
        {
            faults::Armed armed;
            try {
                handedOut = AddressIndexNext(1);
            } catch (const VbError&) {
                // Reaches the caller's error dialog.
            }
        }
        const auto oldOrNew = [](const QByteArray& got, const QByteArray& old) {
            QByteArray raised = old;
            raised.replace("AdressIndex=40", "AdressIndex=41");
            return got == old || got == raised;
        };
        EXPECT_TRUE(oldOrNew(readBytes(ProgramIniPath), program)) << readBytes(ProgramIniPath).toStdString();
        EXPECT_TRUE(oldOrNew(readBytes(familyIni), family)) << readBytes(familyIni).toStdString();
        inifile::cacheDrop();
        if (handedOut != 0) {
            EXPECT_EQ(IniRead(ProgramIniPath, QStringLiteral("Allgemein"), QStringLiteral("AdressIndex")),
                      QString::number(handedOut))
                << "an index was handed out that the program INI does not hold";
        }
        EXPECT_GT(AddressIndexNext(1), std::max(handedOut, 40));
    }
};

TEST_CHILD_ROLE(IndexUnderFaults) {
    return testenv::runFixture<IndexUnderFaults>();
}

struct FaultCase {
    const char* name;
    const char* role;
    faults::Plan plan;
};

const FaultCase kCases[] = {
    {"SaveEveryCallFailsOnce", "SaveUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"SaveDiskFullFromThenOn",
     "SaveUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
    {"SaveDeviceFailsFromThenOn", "SaveUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 0}},
    {"IndexEveryCallFailsOnce", "IndexUnderFaults", {QStringLiteral("all"), QStringLiteral("EIO"), 1}},
    {"IndexDiskFullFromThenOn",
     "IndexUnderFaults",
     {QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}},
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultCountdown : public ::testing::TestWithParam<FaultCase> {};

} // namespace

TEST_P(FaultCountdown, OldOrNewFileAndTheUserTold) {
    const FaultCase& c = GetParam();
    EXPECT_GT(faults::countdown(QString::fromLatin1(c.role), c.plan), 0);
}

INSTANTIATE_TEST_SUITE_P(RecordsFaults, FaultCountdown, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
