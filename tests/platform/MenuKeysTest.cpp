// A dialog with a menu entry on Ctrl+V and a text box that has the focus: the
// entry runs and the box pastes nothing; without the call, with the entry
// disabled or hidden, or for a key no entry has, the box keeps its key.
#include "platform/MenuKeys.h"
#include "platform/MenuEntry.h"
#include "support/MenuKeyPress.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct Dialog {
    QDialog window;
    QAction* swap;
    QLineEdit* line;
    QPlainTextEdit* lines;
    Dialog() {
        auto* layout = new QVBoxLayout(&window);
        auto* bar = new QMenuBar(&window);
        layout->setMenuBar(bar);
        swap = MenuEntry(bar->addMenu(QStringLiteral("&Menü")), "&Vertauschen", "Ctrl+V");
        line = new QLineEdit(QStringLiteral("abc"), &window);
        lines = new QPlainTextEdit(QStringLiteral("abc"), &window);
        layout->addWidget(line);
        layout->addWidget(lines);
    }
    void show(QWidget* focus) {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        focus->setFocus();
        QApplication::processEvents();
    }
};

QString text(QWidget* box) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
    return static_cast<QPlainTextEdit*>(box)->toPlainText();
}

} // namespace

TEST(MenuKeys, TheMenuEntryRunsBeforeTheFocusedTextBoxKeepsItsKey) {
    struct Case {
        const char* name;
        bool installed, enabled, visible;
        Qt::Key key;
        bool entryRuns;
        const char* boxAfter;
    };
    const Case cases[] = {
        {"entry first", true, true, true, Qt::Key_V, true, "abc"},
        {"without the call the box pastes", false, true, true, Qt::Key_V, false, "abXYZ"},
        {"disabled entry", true, false, true, Qt::Key_V, false, "abXYZ"},
        {"hidden entry", true, true, false, Qt::Key_V, false, "abXYZ"},
        {"a key no entry has", true, true, true, Qt::Key_X, false, "ab"},
    };
    for (const Case& c : cases)
        for (bool multiLine : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (multiLine ? " / multi-line" : " / one line"));
            QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
            Dialog d;
            if (c.installed) MenuKeysBeforeControls(&d.window);
            d.swap->setEnabled(c.enabled);
            d.swap->setVisible(c.visible);
            QWidget* box = multiLine ? static_cast<QWidget*>(d.lines) : d.line;
            d.show(box);
            // "c" selected: a paste puts the clipboard in its place, a cut takes it.
            if (multiLine) {
                QTextCursor cursor = d.lines->textCursor();
                cursor.setPosition(2);
                cursor.setPosition(3, QTextCursor::KeepAnchor);
                d.lines->setTextCursor(cursor);
            } else {
                d.line->setSelection(2, 1);
            }
            QSignalSpy ran(d.swap, &QAction::triggered);
            QTest::keyClick(box, c.key, Qt::ControlModifier);
            EXPECT_EQ(ran.count(), c.entryRuns ? 1 : 0);
            EXPECT_EQ(text(box), QString::fromLatin1(c.boxAfter));
        }
}

TEST(MenuKeys, AKeyTheBoxClaimsUnderAnyKeyboardSchemeGoesToTheMenu) {
    Dialog d;
    QAction* protocol = MenuEntry(qobject_cast<QMenu*>(d.swap->parent()), "&Protokoll", "Ctrl+E");
    MenuKeysBeforeControls(&d.window);
    EXPECT_EQ(menukeys::pressInBox(d.window, d.line, protocol, Qt::ControlModifier | Qt::Key_E, true), 1);
    EXPECT_EQ(d.line->text(), QStringLiteral("abc"));
    // Without the call the claiming box keeps it.
    Dialog plain;
    QAction* other = MenuEntry(qobject_cast<QMenu*>(plain.swap->parent()), "&Protokoll", "Ctrl+E");
    EXPECT_EQ(menukeys::pressInBox(plain.window, plain.line, other, Qt::ControlModifier | Qt::Key_E, true),
              0);
    // Typing stays the box's.
    QTest::keyClicks(d.line, QStringLiteral("d"));
    EXPECT_EQ(d.line->text().size(), 4);
}
