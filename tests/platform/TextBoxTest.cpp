#include "platform/TextBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(TextBox, KeepsProgramTextExactlyWhateverTheLimit) {
    for (bool multi : {false, true}) {
        TextBox box(multi);
        box.setMaxLength(5);
        const QString text = QStringLiteral("a\tb\r\nc\rd\ne und mehr");
        box.setText(text);
        EXPECT_EQ(box.Text(), text) << multi;
        // Lowering the limit never cuts what is there.
        box.setMaxLength(2);
        EXPECT_EQ(box.Text(), text) << multi;
    }
}

TEST(TextBox, UserTypingStopsAtTheLimit) {
    TextBox box;
    box.setMaxLength(4);
    box.setText(QStringLiteral("ab"));
    box.setSelStart(2);
    QTest::keyClicks(box.editor(), QStringLiteral("cdef"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcd"));

    TextBox multi(true);
    multi.setMaxLength(6);
    multi.setText(QStringLiteral("a\r\nb"));
    multi.setSelStart(4);
    QTest::keyClicks(multi.editor(), QStringLiteral("xyz"));
    EXPECT_EQ(multi.Text(), QStringLiteral("a\r\nbxy"));
}

TEST(TextBox, MultiLineTypingGivesCrLfAndCountsItAsTwo) {
    TextBox box(true);
    box.setText(QStringLiteral("eins"));
    box.setSelStart(4);
    QTest::keyClick(box.editor(), Qt::Key_Return);
    QTest::keyClicks(box.editor(), QStringLiteral("zwei"));
    EXPECT_EQ(box.Text(), QStringLiteral("eins\r\nzwei"));
    box.setSelStart(6);
    EXPECT_EQ(box.SelStart(), 6);
    box.setSelLength(4);
    EXPECT_EQ(box.SelText(), QStringLiteral("zwei"));
    box.setSelText(QStringLiteral("drei"));
    EXPECT_EQ(box.Text(), QStringLiteral("eins\r\ndrei"));
    EXPECT_EQ(box.SelStart(), 10);
}

TEST(TextBox, ChangeFiresForProgramAndUserButNotForTheSameText) {
    TextBox box;
    QSignalSpy spy(&box, &TextBox::Change);
    box.setText(QStringLiteral("x"));
    box.setText(QStringLiteral("x"));
    EXPECT_EQ(spy.count(), 1);
    box.setSelStart(1);
    QTest::keyClicks(box.editor(), QStringLiteral("y"));
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(box.Text(), QStringLiteral("xy"));
}

TEST(TextBox, LockedRefusesTypingAndTabStopDecidesFocusPolicy) {
    TextBox box;
    box.setText(QStringLiteral("fest"));
    box.setLocked(true);
    box.setSelStart(4);
    QTest::keyClicks(box.editor(), QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QStringLiteral("fest"));
    box.setTabStop(false);
    EXPECT_EQ(box.editor()->focusPolicy(), Qt::ClickFocus);
    box.setTabStop(true);
    EXPECT_EQ(box.editor()->focusPolicy(), Qt::StrongFocus);
}

TEST(TextBox, AVeryLongTextShowsItsStartAndAnEditThereKeepsTheRest) {
    // 200,000 characters: NUL bytes and text, a line break at the place of the cut.
    QString text(200000, QChar(0));
    for (qsizetype i = 100000; i < text.size(); ++i)
        text[i] = QChar(char16_t(u'a' + i % 26));
    text[8191] = u'\r';
    text[8192] = u'\n';
    for (bool multi : {false, true}) {
        TextBox box(multi);
        box.setText(text);
        EXPECT_EQ(box.Text(), text) << multi;
        const qsizetype shown = multi ? static_cast<QPlainTextEdit*>(box.editor())->toPlainText().size()
                                      : static_cast<QLineEdit*>(box.editor())->text().size();
        EXPECT_GT(shown, 1000) << multi;
        EXPECT_LE(shown, 8192) << multi << " the editor shows the start only";
        if (multi) {
            EXPECT_FALSE(static_cast<QPlainTextEdit*>(box.editor())->toPlainText().endsWith(u'\r'))
                << "no line break cut in half";
        }
        box.setSelStart(0);
        QTest::keyClicks(box.editor(), QStringLiteral("X"));
        EXPECT_EQ(box.Text(), u'X' + text) << multi;
        QTest::keyClick(box.editor(), Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), text) << multi;
    }
}
