#pragma once
// A key pressed in a text box of a shown window, the way a menu shortcut of
// the window must win over it. The offscreen platform's keyboard scheme lets
// a text box claim fewer keys than X11's (where Ctrl+E and Ctrl+U are a line
// box's own); `claimEveryKey` makes the box claim every key, so a test shows
// the menu winning under any scheme.
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace menukeys {

class ClaimsEveryKey : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) event->accept();
        return false;
    }
};

// Shows and activates the window, puts the focus into the box and presses
// the key there. How often the entry ran.
inline int pressInBox(QWidget& window, QWidget* box, QAction* entry, QKeyCombination key,
                      bool claimEveryKey = false) {
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) return -1;
    box->setFocus();
    QApplication::processEvents();
    ClaimsEveryKey claims;
    if (claimEveryKey) box->installEventFilter(&claims);
    QSignalSpy ran(entry, &QAction::triggered);
    QTest::keyClick(box, key.key(), key.keyboardModifiers());
    box->removeEventFilter(&claims);
    return int(ran.count());
}

} // namespace menukeys
