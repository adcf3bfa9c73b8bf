#include "env/RegistryValue.h"
#include "platform/Registry.h"
#include "support/HomeRedirect.h"

class RegistryValueTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        FoldersInit(); // the configuration folder the registry stand-in lives in
    }
};

TEST_F(RegistryValueTest, ValuesRoundTripWithBreaksAndWithoutTrailingBlanks) {
    const QString key = "SOFTWARE\\Zadaziz-Ezovaduda\\Korvins-Verzalen";
    EXPECT_FALSE(registry::keyExists(key));
    EXPECT_EQ(RegistryValueSet("", "Dir", "C:\\Programme\\X"), "C:\\Programme\\X");
    EXPECT_TRUE(registry::keyExists(key));
    EXPECT_EQ(registry::read(key, "Dir"), "C:\\Programme\\X");
    EXPECT_EQ(RegistryValueSet("", "Zeilen", "a\r\nb  "), "a\r\nb");
    EXPECT_EQ(registry::read(key, "Zeilen"), "a°°b");
    EXPECT_EQ(RegistryValueGet("", "Fehlt", "x\r\ny "), "x\r\ny ");
    EXPECT_EQ(RegistryValueGet("Anderes", "Dir", "d"), "d");
}

TEST_F(RegistryValueTest, RawWriteNeedsAnExistingKey) {
    EXPECT_FALSE(RegistryRawWrite("SOFTWARE\\Fehlt", "Dir", QString("x")));
    EXPECT_FALSE(registry::keyExists("SOFTWARE\\Fehlt"));
    ASSERT_TRUE(RegistryKeyCreate("SOFTWARE\\Da"));
    EXPECT_TRUE(RegistryRawWrite("SOFTWARE\\Da", "Zahl", 42));
    QString v = "unverändert";
    EXPECT_FALSE(RegistryRawRead("SOFTWARE\\Da", "Fehlt", v));
    EXPECT_EQ(v, "unverändert");
    EXPECT_TRUE(RegistryRawRead("SOFTWARE\\Da", "Zahl", v));
    EXPECT_EQ(v, "42");
}

TEST_F(RegistryValueTest, RemoteCloseFlag) {
    setenv("COMPUTERNAME", "PC7", 1);
    const QString plain = DataFolder() + "/Verzalen_RmtClose$DoIt.flg";
    const QString forThisPc = DataFolder() + "/Verzalen_PC7_RmtClose$DoIt.flg";
    EXPECT_EQ(RemoteCloseFlagCheck(1), 0);
    EXPECT_EQ(RemoteCloseFlagCheck(0), 0);
    writeBytes(forThisPc, "x");
    EXPECT_EQ(RemoteCloseFlagCheck(1), 1);
    EXPECT_EQ(RemoteCloseFlagCheck(7), 0);
    EXPECT_TRUE(QFile::exists(forThisPc));
    EXPECT_EQ(RemoteCloseFlagCheck(0), 0);
    EXPECT_FALSE(QFile::exists(forThisPc));
    writeBytes(plain, "");
    EXPECT_EQ(RemoteCloseFlagCheck(1), 1);
    RemoteCloseFlagCheck(0);
    EXPECT_FALSE(QFile::exists(plain));
    unsetenv("COMPUTERNAME");
}
