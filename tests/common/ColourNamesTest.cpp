#include "common/ColourNames.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

constexpr qint32 rgb(int r, int g, int b) {
    return r + 256 * g + 65536 * b;
}

} // namespace

TEST(ColorFromName, Cases) {
    const struct {
        QString text;
        qint32 value;
    } cases[] = {
        {QStringLiteral("Hellblau"), 16711680},
        {QStringLiteral("  hellblau "), 16711680},
        {QStringLiteral("HELLWEISS"), 0},
        {QStringLiteral("HELLWEIß"), rgb(255, 255, 255)},
        {QStringLiteral("weiß"), rgb(192, 192, 192)},
        {QStringLiteral("gelb"), rgb(128, 128, 0)},
        {QStringLiteral("korvinorange"), rgb(255, 153, 51)},
        {QStringLiteral("RAL 5015"), rgb(58, 115, 186)},
        {QStringLiteral("himmelblau"), rgb(58, 115, 186)},
        {QStringLiteral("ral5015"), 0},
        {QStringLiteral("ral 1000"), rgb(210, 177, 148)},
        {QStringLiteral("Papyrusweiß"), rgb(210, 190, 207)},
        {QStringLiteral("ral 9018"), rgb(210, 190, 207)},
        {QStringLiteral("grau 0%"), rgb(255, 255, 255)},
        {QStringLiteral("grau 10%"), rgb(230, 230, 230)},
        {QStringLiteral("grau 25%"), rgb(191, 191, 191)},
        {QStringLiteral("grau 30%"), rgb(179, 179, 179)},
        {QStringLiteral("grau 50%"), rgb(128, 128, 128)},
        {QStringLiteral("grau 70%"), rgb(77, 77, 77)},
        {QStringLiteral("grau 100%"), 0},
        {QStringLiteral("grau 25 %"), 0},
        {QStringLiteral("grau 101%"), 0},
        {QStringLiteral("255"), 255},
        {QStringLiteral("16777215"), rgb(255, 255, 255)},
        {QStringLiteral("&hff0000"), 16711680},
        {QStringLiteral("&HFF"), 255},
        {QStringLiteral("-5"), 0},
        {QStringLiteral("12abc"), 12},
        {QStringLiteral("12.5"), 12},
        {QStringLiteral("13.5"), 14},
        {QStringLiteral("0.4"), 0},
        {QStringLiteral("rosé"), 0},
        {QStringLiteral("rose"), rgb(210, 78, 108)},
        {QStringLiteral("kadmiumgelb"), rgb(243, 179, 0)},
        {QStringLiteral("rapsgelb"), rgb(243, 179, 0)},
        {QStringLiteral("lila"), 0},
        {QString(), 0},
        {QStringLiteral("99999999999"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ColorFromName(c.text), c.value) << qPrintable(c.text);
}

TEST(ColorNames, TheTable) {
    const auto& table = ColorNames();
    ASSERT_EQ(table.size(), 421u);
    QSet<QString> names;
    int ral = 0;
    int grey = 0;
    for (const ColorName& c : table) {
        EXPECT_EQ(c.name, c.name.toLower()) << qPrintable(c.name);
        EXPECT_FALSE(c.name.front().isDigit()) << qPrintable(c.name);
        EXPECT_GE(c.value, 0);
        EXPECT_LE(c.value, 16777215);
        names.insert(c.name);
        ral += c.name.startsWith(QStringLiteral("ral "));
        grey += c.name.startsWith(QStringLiteral("grau ")) && c.name.endsWith(u'%');
    }
    EXPECT_EQ(names.size(), 421);
    EXPECT_EQ(ral, 150);
    EXPECT_EQ(grey, 101);
    EXPECT_EQ(table.front().name, QStringLiteral("schwarz"));
}
