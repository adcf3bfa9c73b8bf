// The e-mail address rule: one "@" with a dot after it, no dot at the end,
// no scheme, and only the characters addresses may hold.
#include "services/EMailCheck.h"

#include <gtest/gtest.h>

TEST(EMailCheck, TheRulesOneByOne) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"a@b", false},
        {"ab", false},
        {"a@b.c", true},
        {"@b.c", true},
        {"a@b.de.", false},
        {"a@.de", false},
        {"a@b@c.de", false},
        {"ä@b.de", false},
        {"a b@c.de", false},
        {"a,b@c.de", false},
        {"a(b@c.de", false},
        {"a&b@c.de", false},
        {"a/b@c.de", false},
        {"a*b@c.de", false},
        {"a;b@c.de", false},
        {"a:b@c.de", false},
        {"!#$%'+=?^_`{|}~@c.de", true},
        {"http://a@b.de", false},
        {"x@FTP://b.de", false},
        {"a.b@c.de", true},
        {"", false},
        {"a.b", false},
        {"a@b.de\t", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EMailCheck(QString::fromUtf8(c.text)), c.valid) << c.text;
}
