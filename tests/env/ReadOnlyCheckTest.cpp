#include "env/CommandLine.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "env/multiuser/NetWatch.h"
#include "platform/Dialogs.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>

namespace {
// The open address file as the records would hand it to the environment.
QString DataFilePath;
} // namespace

namespace {

class ReadOnlyCheckTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        OpenAddressFilePathSourceSet([] { return DataFilePath; });
        m_folders.under(dir());
        CommandLineSet({});
        DataFilePath = DataFolder() + QStringLiteral("/Adressen.dat");
        writeBytes(DataFilePath, "..Test\r\n");
        ReadOnlyMode = -1;
    }
    void TearDown() override {
        QFile::setPermissions(DataFolder(), QFile::permissions(DataFolder()) | QFileDevice::WriteOwner);
        CommandLineSet({});
        DataFilePath.clear();
        ReadOnlyMode = 0;
        VerzalenTest::TearDown();
    }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(ReadOnlyCheckTest, WritableInstallationResetsTheFlag) {
    ReadOnlyCheck();
    EXPECT_EQ(ReadOnlyMode, 0);
}

TEST_F(ReadOnlyCheckTest, EachReasonMakesTheRunReadOnly) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"switch in any case, inside a word",
         [] { CommandLineSet(QStringLiteral("Datei=x.dat /NURREADONLYBITTE").split(u' ')); }},
        {"address file without write permission",
         [] { QFile::setPermissions(DataFilePath, QFileDevice::ReadOwner | QFileDevice::ReadGroup); }},
        {"its folder without write permission",
         [] { QFile::setPermissions(DataFolder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner); }},
        {"empty marker file, found ignoring case",
         [] { writeBytes(ProgramFolder() + QStringLiteral("/readonly.TXT"), ""); }},
    };
    for (const auto& c : cases) {
        c.arrange();
        ReadOnlyCheck();
        EXPECT_EQ(ReadOnlyMode, -1) << c.what;
        EXPECT_TRUE(scriptedDialogs().calls().empty()) << c.what;
        // Undo for the next case.
        CommandLineSet({});
        QFile::setPermissions(DataFilePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(DataFolder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::remove(ProgramFolder() + QStringLiteral("/readonly.TXT"));
        ReadOnlyCheck();
        EXPECT_EQ(ReadOnlyMode, 0) << c.what << " undone";
    }
}

TEST_F(ReadOnlyCheckTest, MarkerFileLinesAreShown) {
    writeBytes(ProgramFolder() + QStringLiteral("/ReadOnly.txt"),
               "Wartung bis 12 Uhr\r\nGru\xDF, die EDV\r\n");
    scriptedDialogs().answer(vbOK);
    ReadOnlyCheck();
    EXPECT_EQ(ReadOnlyMode, -1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Korvins-Verzalen, nur Leserechte"));
    EXPECT_EQ(scriptedDialogs().last().style, 64);
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Wartung bis 12 Uhr\r\nGruß, die EDV\r\n"));
}

TEST_F(ReadOnlyCheckTest, CheckLooksAtTheFileBeingOpenedNotAnyOther) {
    // Another, write-protected .dat in the data folder does not matter.
    const QString other = DataFolder() + QStringLiteral("/Alt.dat");
    writeBytes(other, "..Alt\r\n");
    QFile::setPermissions(other, QFileDevice::ReadOwner);
    ReadOnlyCheck();
    EXPECT_EQ(ReadOnlyMode, 0);
}
