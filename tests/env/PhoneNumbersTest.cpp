/*
 * Pins down how phone numbers are turned into international form, split at the area code and
 * grouped for display. PhoneInternational depends on a stored country prefix and so needs the test
 * environment, while the other three functions are checked as plain text in, text out. The tables
 * carry the rules: which characters separate, which prefixes are refused and when a text is
 * returned unchanged.
 */
#include "common/PhoneNumbers.h"
#include "env/Folders.h"
#include "env/PhoneInternational.h"
#include "env/ini/Ini.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>

namespace {

struct Case {
    QString in, out;
};

const QString kSection = QStringLiteral("Allgemein");
const QString kKey = QStringLiteral("FonInternational");

} // namespace

class PhoneInternationalTest : public VerzalenTest {
protected:
    void TearDown() override {
        // An emptied value counts as not set, so no prefix leaks into a later test.
        IniWrite(QString(), kSection, kKey, QString());
        VerzalenTest::TearDown();
    }
};

TEST_F(PhoneInternationalTest, WithoutTheSettingUsesAndStoresPlus49) {
    IniWrite(QString(), kSection, kKey, QString());
    EXPECT_EQ(PhoneInternational(QStringLiteral("0421 123456")), QStringLiteral("+49421 123456"));
    // The fallback text would come back if nothing had been stored, so +49 here proves that the
    // call wrote its default.
    EXPECT_EQ(IniRead(QString(), kSection, kKey, QStringLiteral("nichts")), QStringLiteral("+49"));
    const QByteArray bytes = readBytes(ConfigFolder() + QStringLiteral("/Korvin.ini"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("[Allgemein]\r\n")) << bytes.constData();
    // The line breaks on both sides make sure the entry is a whole line, not the tail of a longer
    // key or the start of a longer value.
    EXPECT_TRUE(bytes.contains("\r\nFonInternational=+49\r\n")) << bytes.constData();
}

TEST_F(PhoneInternationalTest, Cases) {
    IniWrite(QString(), kSection, kKey, QStringLiteral("+43"));
    // A single leading zero gives way to the prefix: 0662/1234 becomes +43662/1234. The test looks
    // at the very first character, so a number with a space in front stays as it is, and so does
    // one that already starts with a plus.
    const Case cases[] = {
        {QStringLiteral("0662/1234"), QStringLiteral("+43662/1234")},
        {QStringLiteral("030 123456"), QStringLiteral("+4330 123456")},
        {QStringLiteral("+49 30 1"), QStringLiteral("+49 30 1")},
        {QStringLiteral(" 030"), QStringLiteral(" 030")},
        {QString(), QString()},
        // Already international: the "00" is the plus sign.
        {QStringLiteral("0043 1234"), QStringLiteral("+43 1234")},
        {QStringLiteral("0049-30-1"), QStringLiteral("+49-30-1")},
        {QStringLiteral("0"), QStringLiteral("+43")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhoneInternational(c.in), c.out) << qPrintable(c.in);
    // The setting is read on every call and used as stored.
    IniWrite(QString(), kSection, kKey, QStringLiteral("0041-"));
    // The stored prefix is put in literally; its own leading 00 is not turned into a plus.
    EXPECT_EQ(PhoneInternational(QStringLiteral("044 1")), QStringLiteral("0041-44 1"));
}

TEST(PhoneAreaCode, Cases) {
    // The area code is made of the digits before the first separator, with spaces and letters
    // skipped. A space does not separate, so 089 1234567 yields nothing. The result also has to
    // pass a length check: 033203 with six digits is accepted, 02345678 with eight and 04 with two
    // are not.
    const Case cases[] = {
        {QStringLiteral("030/1234567"), QStringLiteral("030")},
        {QStringLiteral("0421-123456"), QStringLiteral("0421")},
        {QStringLiteral("089 1234567"), QString()},
        {QStringLiteral("(030) 1234"), QString()},
        {QStringLiteral("+49 30 1234"), QString()},
        {QStringLiteral("0172/1234567"), QString()},
        {QStringLiteral("0800/123456"), QString()},
        {QStringLiteral("02345678/9"), QString()},
        {QStringLiteral("04/1234"), QString()},
        {QStringLiteral("0 3 0.123"), QStringLiteral("030")},
        {QStringLiteral("  033203_1234"), QStringLiteral("033203")},
        {QStringLiteral("0421\\1"), QStringLiteral("0421")},
        {QStringLiteral("0421,1"), QStringLiteral("0421")},
        {QStringLiteral("0421;1"), QStringLiteral("0421")},
        {QStringLiteral("0421[1]"), QStringLiteral("0421")},
        {QStringLiteral("0421+1"), QStringLiteral("0421")},
        // A closing bracket is no separator: the first separator is the slash.
        {QStringLiteral("0421) 12/3"), QStringLiteral("042112")},
        {QStringLiteral("Tel 0421/1"), QStringLiteral("0421")},
        {QStringLiteral("421/1"), QString()},
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhoneAreaCode(c.in), c.out) << qPrintable(c.in);
}

TEST(PhoneAreaCodeValid, Cases) {
    // Refusal goes by the leading digits, which is why 07001 fails along with 0700 while 0701
    // passes. Length is not judged here: a lone 0 is valid, although PhoneAreaCode turns down the
    // longer 04. The text is not trimmed, so a leading space fails.
    const struct {
        QString digits;
        bool valid;
    } cases[] = {
        {QStringLiteral("030"), true},    {QStringLiteral("0421"), true},
        {QStringLiteral("0"), true},      {QStringLiteral("0311"), false},
        {QStringLiteral("0321"), false},  {QStringLiteral("0700"), false},
        {QStringLiteral("0800"), false},  {QStringLiteral("0900"), false},
        {QStringLiteral("0043"), false},  {QStringLiteral("0171"), false},
        {QStringLiteral("07001"), false}, {QStringLiteral("0701"), true},
        {QStringLiteral("30"), false},    {QString(), false},
        {QStringLiteral(" 030"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PhoneAreaCodeValid(c.digits), c.valid) << qPrintable(c.digits);
}

TEST(PhoneFormat, Cases) {
    // Digits are paired from the right, and an odd count leaves three in front: 1234567 becomes
    // 123 45 67. The first separator turns into a spaced slash and later ones vanish, so
    // +49-30-123 keeps 49 on the left and regroups 30123 as 301 23. Spaces do not split, which is
    // why +49 30 1234567 is grouped as one run of eleven digits. Text with letters or brackets
    // comes back untouched, as does one that starts with the slash.
    const Case cases[] = {
        {QStringLiteral("030/1234567"), QStringLiteral("030 / 123 45 67")},
        {QStringLiteral("0421-123456"), QStringLiteral("04 21 / 12 34 56")},
        {QStringLiteral("089.12345678"), QStringLiteral("089 / 12 34 56 78")},
        {QStringLiteral("02234/12345"), QStringLiteral("022 34 / 123 45")},
        {QStringLiteral("1234"), QStringLiteral("12 34")},
        {QStringLiteral("123"), QStringLiteral("123")},
        {QStringLiteral("1"), QStringLiteral("1")},
        {QStringLiteral("0421 / 12-34"), QStringLiteral("04 21 / 12 34")},
        {QStringLiteral("(0421) 1234"), QStringLiteral("(0421) 1234")},
        {QStringLiteral("030/"), QStringLiteral("030 / ")},
        {QStringLiteral("/1234"), QStringLiteral("/1234")},
        {QStringLiteral("0/1234"), QStringLiteral("0 / 12 34")},
        // A leading plus stays in front of the grouped digits.
        {QStringLiteral("+49 30 1234567"), QStringLiteral("+493 01 23 45 67")},
        {QStringLiteral("+49-30-123"), QStringLiteral("+49 / 301 23")},
        {QStringLiteral("Tel. 030 1234"), QStringLiteral("Tel. 030 1234")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhoneFormat(c.in), c.out) << qPrintable(c.in);
}
