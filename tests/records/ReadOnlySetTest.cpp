/*
 * Checks how ReadOnlySet carries the per-file settings over into ReadOnlyMode, the locks of the
 * field boxes and the idle limit, and that it has the window refresh its states once per call.
 * Settings are written first, then ReadOnlySet is called, and the tests empty the settings again
 * afterwards.
 */
#include "Records2Fixture.h"
#include "env/IdleTime.h"
#include "records/FileSettings.h"
#include "records/ReadOnlyUse.h"

class ReadOnlySetTest : public Records2Test {
protected:
    void TearDown() override {
        // Restores the locks a writable file has: boxes 15 and 16 stay locked in either mode, the
        // other 34 are open.
        for (int i = 0; i < 36; ++i)
            main->Feld(i).setLocked(i == 15 || i == 16);
        Records2Test::TearDown();
    }
};

TEST_F(ReadOnlySetTest, PerFileReadOnlyValues) {
    struct Case {
        const char* value;
        bool readOnly;
    };
    // Just "1" and "-1" switch read-only on; another number, a word or an empty value leaves the
    // file writable.
    const Case cases[] = {{"1", true}, {"-1", true}, {"2", false}, {"0", false}, {"ja", false}, {"", false}};
    for (const Case& c : cases) {
        FileSettingWrite(QStringLiteral("ReadOnly"), QString::fromUtf8(c.value));
        ReadOnlySet();
        EXPECT_EQ(ReadOnlyMode == -1, c.readOnly) << c.value;
        // The window's menu and toolbar follow (their states are the window's tests).
        EXPECT_EQ(main->FileStatesApplied, 1) << c.value;
        // The counter adds up over calls, so it is cleared for the next value. The test below
        // leaves it alone and therefore expects 2 after its second call.
        main->FileStatesApplied = 0;
        EXPECT_EQ(main->Feld(1).Locked(), c.readOnly) << c.value;
        EXPECT_TRUE(main->Feld(15).Locked());
        EXPECT_TRUE(main->Feld(16).Locked());
    }
    FileSettingWrite(QStringLiteral("ReadOnly"), QString());
}

TEST_F(ReadOnlySetTest, IdleLimitFromTheFileAndTheWindowStatesFollow) {
    FileSettingWrite(QStringLiteral("LogOutTimer"), QStringLiteral("7.5"));
    FileSettingWrite(QStringLiteral("LöschenNach"), QStringLiteral("Archiv.dat"));
    FileSettingWrite(QStringLiteral("Shopping"), QStringLiteral("1"));
    ReadOnlySet();
    EXPECT_FLOAT_EQ(idleState().IdleLimitMinutes, 7.5f);
    EXPECT_EQ(main->FileStatesApplied, 1);
    FileSettingWrite(QStringLiteral("LogOutTimer"), QString());
    FileSettingWrite(QStringLiteral("LöschenNach"), QString());
    FileSettingWrite(QStringLiteral("Shopping"), QStringLiteral("ja"));
    ReadOnlySet();
    // An emptied setting takes the earlier 7.5 minutes back to 0 instead of leaving them in force.
    EXPECT_FLOAT_EQ(idleState().IdleLimitMinutes, 0.0f);
    EXPECT_EQ(main->FileStatesApplied, 2);
    FileSettingWrite(QStringLiteral("Shopping"), QString());
}
