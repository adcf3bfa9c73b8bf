#include "common/ControlsEnable.h"
#include "common/SoundsKeys.h"
#include "platform/Keys.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void sendKey(QWidget& target, int key, bool press) {
    QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &event);
}

} // namespace

TEST(ControlsEnable, DisablesUntaggedControlsAndRestoresEachOwnState) {
    QWidget form;
    auto* ok = new QPushButton(QStringLiteral("OK"), &form);
    auto* wasOff = new QPushButton(QStringLiteral("Aus"), &form);
    wasOff->setEnabled(false);
    auto* progress = new QLabel(&form);
    progress->setProperty("Tag", QStringLiteral("x nodisable x"));
    auto* bar = new QMenuBar(&form);
    QAction* entry = bar->addAction(QStringLiteral("&Datei"));
    QMenu* menu = bar->addMenu(QStringLiteral("&Extras"));
    QAction* inMenu = menu->addAction(QStringLiteral("&Export"));
    auto* timer = new QTimer(&form);
    timer->start(100000);
    auto* idle = new QTimer(&form);
    auto* frame = new QWidget(&form);
    auto* inner = new QPushButton(QStringLiteral("Innen"), frame);

    ControlsEnable(false, &form);
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(wasOff->isEnabled());
    EXPECT_TRUE(progress->isEnabled());
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_FALSE(timer->isActive());

    ControlsEnable(false, &form); // a second lock keeps the state from before the first
    ControlsEnable(true, &form);
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(wasOff->isEnabled()); // it was off before the job
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(menu->menuAction()->isEnabled()) << "a menu comes back in the menu bar with its entries";
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(inMenu->isEnabled());
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(idle->isActive());
    EXPECT_TRUE(progress->isEnabled());
    EXPECT_TRUE(inner->isEnabled()) << "a control in a frame that was switched off with it comes back";

    // Without an active window nothing happens.
    ControlsEnable(false);
}

TEST(KeyStates, ModifiersAndTrackedKeys) {
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    EXPECT_TRUE(IsShiftDown());
    EXPECT_FALSE(IsCtrlDown());
    EXPECT_TRUE(IsKeyOn(16));
    EXPECT_FALSE(IsKeyOn(17));
    setKeyStateSource([] { return int(Qt::ControlModifier); });
    EXPECT_TRUE(IsCtrlDown());
    EXPECT_TRUE(IsKeyOn(162));
    setKeyStateSource({});

    for (int bad : {-1, 256}) {
        try {
            IsKeyOn(bad);
            ADD_FAILURE() << bad << " accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }

    KeyStatesTrack();
    QWidget w;
    EXPECT_FALSE(IsKeyOn('A'));
    sendKey(w, Qt::Key_A, true);
    EXPECT_TRUE(IsKeyOn('A'));
    sendKey(w, Qt::Key_A, false);
    EXPECT_FALSE(IsKeyOn('A'));

    // Scroll Lock is on from one press to the next, and while it is held.
    const bool before = IsScrollLockOn();
    sendKey(w, Qt::Key_ScrollLock, true);
    EXPECT_TRUE(IsScrollLockOn());
    sendKey(w, Qt::Key_ScrollLock, false);
    EXPECT_EQ(IsScrollLockOn(), !before);
    EXPECT_EQ(IsKeyOn(145), IsScrollLockOn());
    sendKey(w, Qt::Key_ScrollLock, true);
    sendKey(w, Qt::Key_ScrollLock, false);
    EXPECT_EQ(IsScrollLockOn(), before);
}
