#include "platform/Keys.h"
#include "platform/Sounds.h"

#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

TEST(Keys, ModifierStateComesFromTheSourceWhileOneIsSet) {
    const struct {
        int modifiers;
        bool shift, ctrl, alt;
    } cases[] = {
        {Qt::NoModifier, false, false, false},
        {Qt::ShiftModifier, true, false, false},
        {Qt::ControlModifier | Qt::AltModifier, false, true, true},
        {Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, true, true, true},
    };
    for (const auto& c : cases) {
        setKeyStateSource([&] { return c.modifiers; });
        EXPECT_EQ(ShiftKey(), c.shift) << c.modifiers;
        EXPECT_EQ(CtrlKey(), c.ctrl) << c.modifiers;
        EXPECT_EQ(AltKey(), c.alt) << c.modifiers;
    }
    setKeyStateSource({});
    // The offscreen keyboard holds no key down.
    EXPECT_FALSE(ShiftKey() || CtrlKey() || AltKey());
}

TEST(Keys, GuidsAreNewEachTimeInUpperCaseRegistryForm) {
    static const QRegularExpression form(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    QSet<QString> seen;
    for (int i = 0; i < 100; ++i) {
        const QString guid = NewGuid();
        EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100);
}

TEST(Keys, TickCountCountsMillisecondsSinceTheStart) {
    const qint64 first = TickCount();
    EXPECT_GE(first, 0);
    QThread::msleep(20);
    EXPECT_GE(TickCount() - first, 20);
}

TEST(Sounds, TestsRecordWhatWouldBePlayed) {
    auto recording = std::make_unique<RecordingSounds>();
    RecordingSounds* record = recording.get();
    setSounds(std::move(recording));
    sounds().play("#SystemHand");
    sounds().play("C:\\Klang\\Ding.wav");
    EXPECT_EQ(record->played, (QStringList{"#SystemHand", "C:\\Klang\\Ding.wav"}));
    // Restored to the bell, which takes any name without failing.
    setSounds(nullptr);
    for (const char* name : {"#SystemExclamation", "ding.WAV", "", "unbekannt"})
        sounds().play(QString::fromUtf8(name));
}
