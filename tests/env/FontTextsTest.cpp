/*
 * Checks the text that stores a control's look, in the order family, size, bold, italic, underline
 * and colour, each ended by a semicolon. Labels get a known look from setLook, FontFromText or a
 * copy function changes it, and FontToText turns the outcome into one comparable line. What that
 * line cannot show, such as half sizes, strikeout and background, is checked on the font, palette
 * or printer itself.
 */
#include "env/FontTexts.h"
#include "platform/Printer.h"

#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// The colour goes to the widget's own foreground role, the one textColor reads back; set on
// another role it would not be seen.
void setLook(QWidget& w, const QString& family, double size, bool bold, bool italic, bool underline,
             int color) {
    QFont f(family);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    w.setFont(f);
    QPalette p = w.palette();
    p.setColor(w.foregroundRole(), colorFromNumber(color));
    w.setPalette(p);
}

int textColor(const QWidget& w) {
    return colorNumber(w.palette().color(w.foregroundRole()));
}

} // namespace

TEST(FontTextsTest, WritesSixFieldsWithEvenRounding) {
    // Halves are rounded to the even neighbour: 10.5 becomes 10 but 11.5 becomes 12. True is
    // written as -1, and the size follows a blank.
    const struct {
        double size;
        bool bold;
        int color;
        const char* expected;
    } cases[] = {
        {10, true, 16711680, "Arial; 10;-1;0;0;16711680;"},
        {8.25, false, 0, "Arial; 8;0;0;0;0;"},
        {10.5, false, 0, "Arial; 10;0;0;0;0;"},
        {11.5, false, 255, "Arial; 12;0;0;0;255;"},
    };
    for (const auto& c : cases) {
        QLabel label;
        setLook(label, QStringLiteral("Arial"), c.size, c.bold, false, false, c.color);
        EXPECT_EQ(FontToText(&label), QString::fromUtf8(c.expected)) << c.size;
    }
}

TEST(FontTextsTest, RoundTripsThroughTheText) {
    QLabel source;
    setLook(source, QStringLiteral("Courier New"), 14, true, true, true, 0x123456);
    const QString text = FontToText(&source);
    QLabel target;
    // The target differs from the source in every field, so none can match without having been
    // applied.
    setLook(target, QStringLiteral("Arial"), 8, false, false, false, 0);
    // Empty options restrict nothing: font and colour are both taken.
    FontFromText(&target, text, QString());
    EXPECT_EQ(FontToText(&target), text);
    EXPECT_EQ(target.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(textColor(target), 0x123456);
}

TEST(FontTextsTest, AppliesOnlyWhatTheOptionsAndFieldsAllow) {
    // Each row starts from "Arial; 9;-1;0;-1;255;", and a field that is missing, empty or
    // unreadable keeps its value from there. In ";;ja;x;0;" family and size are empty, ja and x
    // are no truth values, so only the 0 for underline takes effect. In ";8,5;" reading stops at
    // the comma, which leaves 8.
    const struct {
        const char* what;
        QString text;
        QString options;
        const char* expected;
    } cases[] = {
        {"two fields only", QStringLiteral("Courier New;12"), QStringLiteral("Alles"),
         "Courier New; 12;-1;0;-1;255;"},
        {"colour only", QStringLiteral("Times; 20;0;-1;0;65280;"), QStringLiteral("farb"),
         "Arial; 9;-1;0;-1;65280;"},
        {"font only", QStringLiteral("Times; 20;0;-1;0;65280;"), QStringLiteral("Schrift"),
         "Times; 20;0;-1;0;255;"},
        {"empty text changes nothing", QString(), QString(), "Arial; 9;-1;0;-1;255;"},
        {"comma ends the size", QStringLiteral(";8,5;"), QString(), "Arial; 8;-1;0;-1;255;"},
        {"colour that is no number", QStringLiteral("Times;11;0;0;0;blau;"), QStringLiteral("Alles"),
         "Times; 11;0;0;0;255;"},
        {"flags that are no truth value stay", QStringLiteral(";;ja;x;0;"), QString(),
         "Arial; 9;-1;0;0;255;"},
        {"blanks around fields", QStringLiteral("  Verdana  ; 16 ; 0 ;"), QString(),
         "Verdana; 16;0;0;-1;255;"},
    };
    for (const auto& c : cases) {
        // A fresh label for each row keeps the changes of one row out of the next.
        QLabel label;
        setLook(label, QStringLiteral("Arial"), 9, true, false, true, 255);
        FontFromText(&label, c.text, c.options);
        EXPECT_EQ(FontToText(&label), QString::fromUtf8(c.expected)) << c.what;
    }
}

TEST(FontTextsTest, PointFiveSizeAppliesAsDecimal) {
    QLabel label;
    FontFromText(&label, QStringLiteral("Arial;8.5;"), QString());
    // The size is read from the font, because FontToText would round 8.5 to 8 and hide a lost
    // fraction.
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 8.5);
}

TEST(FontTextsTest, PrinterTakesTheControlsLook) {
    QLabel label;
    setLook(label, QStringLiteral("Times"), 13, true, false, true, 0x0000FF);
    // Strikeout is neither a parameter of setLook nor a field of the text, so it is set on a copy
    // of the font and checked on the printer.
    QFont f = label.font();
    f.setStrikeOut(true);
    label.setFont(f);
    // All callers of printer() share its state: it is reset first so that old values cannot pass
    // for copied ones, and again at the end for the tests that follow.
    printer().reset();
    FontCopy(&label);
    EXPECT_EQ(printer().FontName(), QStringLiteral("Times"));
    EXPECT_DOUBLE_EQ(printer().FontSize(), 13);
    EXPECT_TRUE(printer().FontBold());
    EXPECT_TRUE(printer().FontUnderline());
    EXPECT_TRUE(printer().FontStrikethru());
    EXPECT_EQ(printer().ForeColor(), 0x0000FF);
    EXPECT_EQ(FontToText(printer()), QStringLiteral("Times; 13;-1;0;-1;255;"));
    printer().reset();
}

TEST(FontTextsTest, CopyAllTakesBackgroundToo) {
    QLabel source;
    setLook(source, QStringLiteral("Times"), 13, false, true, false, 0x00FF00);
    QPalette p = source.palette();
    // The background is no field of the text either, so the palettes are compared directly below.
    p.setColor(source.backgroundRole(), QColor(1, 2, 3));
    source.setPalette(p);
    QLabel target;
    FontCopyAll(&source, &target);
    EXPECT_EQ(FontToText(&target), FontToText(&source));
    EXPECT_EQ(target.palette().color(target.backgroundRole()), QColor(1, 2, 3));
}
