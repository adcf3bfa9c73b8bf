#include "PrintQString.h"
#include "common/SoundsKeys.h"
#include "common/Tray.h"
#include "platform/Sounds.h"
#include "shell/Main.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

namespace {

class SoundTrayTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        auto recording = std::make_unique<RecordingSounds>();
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

