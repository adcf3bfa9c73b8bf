/*
 * Checks which sounds a SoundPlay call really plays, and that sending the main window to the tray
 * and back keeps its size state. The fixture puts a recording player in place before each test and
 * takes it out afterwards, so the sound tests compare a list of names instead of listening.
 */
#include "common/SoundsKeys.h"
#include "env/SoundPlay.h"
#include "mainwindow/Main.h"
#include "mainwindow/Tray.h"
#include "platform/Sounds.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

class SoundTrayTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        auto recording = std::make_unique<RecordingSounds>();
        // The pointer has to be taken before the move, which leaves recording empty.
        played = recording.get();
        setSounds(std::move(recording));
    }
    void TearDown() override {
        setSounds(nullptr);
        VerzalenTest::TearDown();
    }
    RecordingSounds* played = nullptr;
};

} // namespace

// The two ring names are mapped to system sounds, while the two names that already are system
// sounds pass unchanged.
TEST_F(SoundTrayTest, BuiltInNamesGiveTheirBeep) {
    SoundPlay(QStringLiteral("#RingIn"));
    SoundPlay(QStringLiteral("#RingOut"));
    SoundPlay(QStringLiteral("#SystemHand"));
    SoundPlay(QStringLiteral("#SystemAsterisk"));
    EXPECT_EQ(played->played,
              QStringList({QStringLiteral("#SystemQuestion"), QStringLiteral("#SystemExclamation"),
                           QStringLiteral("#SystemHand"), QStringLiteral("#SystemAsterisk")}));
}

TEST_F(SoundTrayTest, FilesPlayWhenTheyExistAndNothingElseDoes) {
    const QString wav = dir() + QStringLiteral("/Sgn_Jo.Wav");
    ASSERT_TRUE(writeBytes(wav, "RIFF"));
    // Of the four calls only this one may leave an entry, because the file exists.
    SoundPlay(wav);
    SoundPlay(QString());
    SoundPlay(dir() + QStringLiteral("/fehlt.wav"));
    SoundPlay(QStringLiteral("#systemhand")); // not built in: a scheme name nobody set
    EXPECT_EQ(played->played, QStringList({wav}));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(SoundTrayTest, TrayRoundTripKeepsTheWindowState) {
    Main& main = Main::instance();
    main.show();
    for (const bool maximised : {true, false}) {
        // TrayStop restores the window from this flag, so it is set by hand before each trip; the
        // second pass also shows that the maximised state of the first does not stick.
        TrayWasMaximized = maximised;
        main.showMinimized();
        TrayStart();
        if (!QSystemTrayIcon::isSystemTrayAvailable()) {
            EXPECT_FALSE(TrayIconShown());
            EXPECT_TRUE(main.isVisible()); // minimised as usual, not lost
        } else {
            EXPECT_TRUE(TrayIconShown());
            EXPECT_FALSE(main.isVisible());
        }
        TrayStop();
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(TrayIconShown());
        EXPECT_EQ(main.isMaximized(), maximised);
        EXPECT_EQ(main.WindowState, maximised ? 2 : 0);
    }
    main.hide();
}
