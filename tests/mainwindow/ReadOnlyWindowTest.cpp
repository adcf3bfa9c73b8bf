// Opening a file decides read-only use; the main window's menu entries follow
// from it and from the file's switches.
#include "env/Folders.h"
#include "env/IdleTime.h"
#include "mainwindow/Main.h"
#include "mainwindow/MainMenu.h"
#include "platform/TextBox.h"
#include "records/FileSettings.h"
#include "records/ReadOnlyUse.h"
#include "records/RecordsState.h"
#include "support/TestEnv.h"

// Runs on the one Main instance that all tests share, so whatever read-only use changes on it has
// to be undone after each test.
class ReadOnlyWindowTest : public VerzalenTest {
protected:
    // ReadOnlyMode starts at 0, so the mode found later comes from the file's own setting.
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        Main::instance();
        ProgramIniPath = dir() + QStringLiteral("/Verzalen.ini");
        DataFilePath = dir() + QStringLiteral("/Adressen.dat");
        ReadOnlyMode = 0;
    }
    void TearDown() override {
        ReadOnlyMode = 0;
        // Locks on the boxes would outlast the test. The normal state is rebuilt here: only the
        // created and changed dates are locked.
        for (int i = 0; i < FieldCount; ++i)
            Main::instance().Feld(i).setLocked(i == FieldCreated || i == FieldChanged);
        VerzalenTest::TearDown();
    }
    WindowMenu& menu() { return *Main::instance().menu(); }
};

TEST_F(ReadOnlyWindowTest, PerFileReadOnlyDisablesTheEditingEntries) {
    const struct {
        const char* value;
        bool readOnly;
    } cases[] = {{"1", true}, {"0", false}};
    // The order counts: "0" comes after "1", so the second round also proves that disabled entries
    // are enabled again.
    for (const auto& c : cases) {
        FileSettingWrite(QStringLiteral("ReadOnly"), QString::fromUtf8(c.value));
        ReadOnlySet();
        EXPECT_EQ(menu().enabled(QStringLiteral("mnuAdrAnlegen")), !c.readOnly) << c.value;
        EXPECT_EQ(menu().enabled(QStringLiteral("PulSichern")), !c.readOnly) << c.value;
    }
}

TEST_F(ReadOnlyWindowTest, CopyToEntryAndTradeMenuFollowTheFileSwitches) {
    FileSettingWrite(QStringLiteral("LöschenNach"), QStringLiteral("Archiv.dat"));
    FileSettingWrite(QStringLiteral("Shopping"), QStringLiteral("1"));
    ReadOnlySet();
    EXPECT_TRUE(menu().visible(QStringLiteral("mnuAdrKopierenNach")));
    // The file name from the setting becomes part of the caption; the & marks the access key.
    EXPECT_EQ(menu().caption(QStringLiteral("mnuAdrKopierenNach")),
              QStringLiteral("Adresse kopieren nac&h »Archiv.dat«"));
    EXPECT_TRUE(menu().visible(QStringLiteral("mnuHandelX")));
    FileSettingWrite(QStringLiteral("LöschenNach"), QString());
    // "ja" does not switch the trade menu on as "1" does. Both entries were visible just before,
    // so the second ReadOnlySet() has to hide them again.
    FileSettingWrite(QStringLiteral("Shopping"), QStringLiteral("ja"));
    ReadOnlySet();
    EXPECT_FALSE(menu().visible(QStringLiteral("mnuAdrKopierenNach")));
    EXPECT_FALSE(menu().visible(QStringLiteral("mnuHandelX")));
}
