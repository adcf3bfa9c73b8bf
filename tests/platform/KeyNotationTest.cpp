#include "platform/KeyNotation.h"

#include <gtest/gtest.h>

#include "support/PrintQString.h"

namespace {

QString show(const QList<KeyStep>& steps) {
    QStringList parts;
    for (const KeyStep& s : steps)
        parts << (s.literal ? u'"' + s.text + u'"' : s.text);
    return parts.join(u' ');
}

TEST(KeyNotation, StepsOfTheNotation) {
    const std::pair<const char*, const char*> cases[] = {
        {"0301{^}2~", "\"0301^2\" Return"},
        {"%{F4}", "alt+F4"},
        {"^{END}", "ctrl+End"},
        {"%s", "alt+s"},
        {"+(ab)c", "shift+a shift+b \"c\""},
        {"{TAB 3}x", "Tab Tab Tab \"x\""},
        {"{+}{%}{~}{(}{)}{{}{}}", "\"+%~(){}\""},
        {"^+{F1}", "ctrl+shift+F1"},
        {"a b", "\"a b\""},
        {"{ENTER}{esc}", "Return Escape"},
        {"", ""},
    };
    for (const auto& [keys, steps] : cases) {
        bool ok = false;
        EXPECT_EQ(show(KeyNotationParse(QString::fromUtf8(keys), &ok)), QString::fromUtf8(steps)) << keys;
        EXPECT_TRUE(ok) << keys;
    }
    for (const char* bad : {"{NOKEY}", "{F4"}) {
        bool ok = true;
        EXPECT_TRUE(KeyNotationParse(QString::fromUtf8(bad), &ok).isEmpty()) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

} // namespace
