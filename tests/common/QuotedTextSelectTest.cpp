#include "common/QuotedTextSelect.h"
#include "platform/TextBox.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

TEST(QuotedTextSelect, Cases) {
    const struct {
        const char* name;
        QString text;
        int cursor;
        bool selects;
        int start, length;
    } cases[] = {
        {"cursor inside quotes", QStringLiteral("a=\"Wert\" b"), 5, true, 3, 4},
        {"cursor right behind the opening quote", QStringLiteral("a=\"Wert\" b"), 3, true, 3, 4},
        {"cursor before the opening quote", QStringLiteral("a=\"Wert\" b"), 2, true, 3, 4},
        // The walk back starts at the character after the cursor, so a
        // closing quote right after the cursor counts as the opening one.
        {"cursor before the closing quote", QStringLiteral("x \"ab\" \"cd\""), 5, true, 6, 1},
        {"empty quotes", QStringLiteral("\"\" x"), 1, false, 1, 0},
        {"no opening quote", QStringLiteral("abc\" x"), 1, false, 1, 0},
        {"no closing quote", QStringLiteral("\"abc"), 2, false, 2, 0},
        {"quotes on two lines (CR LF)", QStringLiteral("\"ab\r\ncd\""), 5, false, 5, 0},
        {"quotes on two lines (LF)", QStringLiteral("\"ab\ncd\""), 5, false, 5, 0},
        {"quotes on the cursor's line", QStringLiteral("x\r\n\"ab\"\r\ny"), 5, true, 4, 2},
        {"cursor at the end", QStringLiteral("\"ab\""), 4, false, 4, 0},
        {"empty text", QString(), 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        int start = c.cursor;
        int length = 0;
        EXPECT_EQ(QuotedTextSelect(c.text, start, length), c.selects) << c.name;
        EXPECT_EQ(start, c.start) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
    }
}

TEST(QuotedTextSelect, TextBoxes) {
    QLineEdit line;
    line.setText(QStringLiteral("Betreff=\"Rechnung\""));
    line.setCursorPosition(12);
    QuotedTextSelect(line);
    EXPECT_EQ(line.selectedText(), QStringLiteral("Rechnung"));

    QPlainTextEdit box;
    box.setPlainText(QStringLiteral("a=\"1\"\nb=\"zwei\""));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(10);
    box.setTextCursor(cursor);
    QuotedTextSelect(box);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("zwei"));

    line.setText(QStringLiteral("ohne"));
    line.setCursorPosition(2);
    QuotedTextSelect(line);
    EXPECT_FALSE(line.hasSelectedText());
    EXPECT_EQ(line.cursorPosition(), 2);
}

TEST(QuotedTextSelect, FieldBoxCountsCrLfAsTwo) {
    TextBox box(true);
    box.setText(QStringLiteral("a=\"1\"\r\nb=\"zwei\""));
    box.setSelStart(11);
    QuotedTextSelect(box);
    EXPECT_EQ(box.SelStart(), 10);
    EXPECT_EQ(box.SelLength(), 4);
    EXPECT_EQ(box.SelText(), QStringLiteral("zwei"));
}
