#include "platform/GermanQtTexts.h"

#include <QKeySequence>

#include <gtest/gtest.h>

// Menus show their shortcuts with the toolkit's key names; German users read "Strg".
TEST(GermanQtTexts, MenuShortcutsUseGermanKeyNames) {
    ASSERT_TRUE(installGermanQtTexts());
    const struct {
        const char* portable;
        const char* shown;
    } cases[] = {
        {"Ctrl+O", "Strg+O"}, {"Ctrl+Shift+S", "Strg+Umschalt+S"}, {"Alt+F4", "Alt+F4"}, {"Del", "Entf"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            QKeySequence(QString::fromLatin1(c.portable)).toString(QKeySequence::NativeText).toStdString(),
            c.shown)
            << c.portable;
}
