/*
 * Checks registry values that are kept in an INI file, with keys as sections and value names as
 * entries. The fixture points XDG_CONFIG_HOME at a folder of the test, so registry::filePath()
 * leads there and the real settings stay untouched. Most tests write or read through the registry
 * functions and then compare the raw bytes of the file.
 */
#include "platform/Registry.h"
#include "ScopedEnv.h"
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Zadaziz-Ezovaduda\\Korvins-Verzalen");

} // namespace

class RegistryTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_config = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", QFile::encodeName(dir() + "/cfg"));
        // The folder has to exist beforehand, because write() does not create it, as the last test
        // shows.
        QDir().mkpath(dir() + "/cfg/Zadaziz-Ezovaduda");
    }
    void TearDown() override {
        // Ends the changed environment before the base class cleans up.
        m_config.reset();
        VerzalenTest::TearDown();
    }
    QString file() const { return dir() + "/cfg/Zadaziz-Ezovaduda/Registry.ini"; }

private:
    std::unique_ptr<ScopedEnv> m_config;
};

TEST_F(RegistryTest, RoundTripInWindows1252WithCrLf) {
    const QString folder = QStringLiteral("C:\\Programme\\Müller & Söhne €");
    EXPECT_EQ(registry::filePath(), file());
    ASSERT_TRUE(registry::write(kKey, "Dir", folder));
    EXPECT_EQ(registry::read(kKey, "Dir"), folder);
    // Keys and value names match ignoring case, as in the registry.
    EXPECT_EQ(registry::read(kKey.toLower(), "DIR"), folder);
    EXPECT_EQ(readBytes(file()),
              "[SOFTWARE\\Zadaziz-Ezovaduda\\Korvins-Verzalen]\r\nDir=" + cp1252::encode(folder) + "\r\n");
    // No lock file may stay behind once the write is done.
    EXPECT_FALSE(QFile::exists(file() + ".lock"));
}

TEST_F(RegistryTest, UpdatesInPlaceAndKeepsWhatElseIsInTheFile) {
    // Line ends here are bare LF; the rewritten file has CRLF throughout, with the comment, blank
    // lines and other sections still in place.
    ASSERT_TRUE(writeBytes(file(), "; von Hand\n[Software\\Andere]\nDIR=x\n\n[" + cp1252::encode(kKey) +
                                       "]\nDir=alt\n\n[Zuletzt]\nA=1\n"));
    // "dir" finds the existing "Dir" in its own section, keeps that spelling, and leaves the DIR
    // of the other section alone.
    ASSERT_TRUE(registry::write(kKey, "dir", "neu"));
    ASSERT_TRUE(registry::write(kKey, "Zähler", "7"));
    ASSERT_TRUE(registry::write("SOFTWARE\\Neu", "Dir", ""));
    EXPECT_EQ(registry::read("Software\\Andere", "Dir"), "x");
    EXPECT_EQ(registry::read(kKey, "Dir"), "neu");
    // A value stored as empty exists, so the default is not used.
    EXPECT_EQ(registry::read("SOFTWARE\\Neu", "Dir", "vorgabe"), "");
    EXPECT_EQ(readBytes(file()),
              "; von Hand\r\n[Software\\Andere]\r\nDIR=x\r\n\r\n[" + cp1252::encode(kKey) +
                  "]\r\nDir=neu\r\nZ\xe4hler=7\r\n\r\n[Zuletzt]\r\nA=1\r\n[SOFTWARE\\Neu]\r\nDir=\r\n");
}

TEST_F(RegistryTest, MissingValuesGiveTheDefaultUnchanged) {
    EXPECT_EQ(registry::read(kKey, "Dir", "C:\\Vorgabe\r\nzweite Zeile"), "C:\\Vorgabe\r\nzweite Zeile");
    EXPECT_FALSE(registry::keyExists(kKey));
    ASSERT_TRUE(registry::createKey(kKey));
    EXPECT_TRUE(registry::keyExists(kKey.toUpper()));
    // Creating an existing key succeeds and adds no second section.
    EXPECT_TRUE(registry::createKey(kKey));
    EXPECT_EQ(registry::read(kKey, "Dir", "vorgabe"), "vorgabe");
    EXPECT_EQ(readBytes(file()), "[" + cp1252::encode(kKey) + "]\r\n");
}

TEST_F(RegistryTest, RefusesWhatTheFileCannotKeep) {
    const struct {
        const char* what;
        QString key, name, value;
    } cases[] = {
        {"line break in value", kKey, "Dir", "a\r\nb"},
        {"bracket in key", "SOFTWARE]\r\n[X", "Dir", "a"},
        {"equals sign in name", kKey, "a=b", "c"},
        {"empty name", kKey, " ", "c"},
        {"empty key", "", "Dir", "c"},
        {"character outside the code page", kKey, "Dir", QStringLiteral("Ω")},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(registry::write(c.key, c.name, c.value)) << c.what;
    // None of the refused writes may have stored anything, so the default comes back.
    EXPECT_EQ(registry::read(kKey, "Dir", "keiner"), "keiner");
}

TEST_F(RegistryTest, WithoutTheConfigurationFolderNothingIsWritten) {
    // Overrides the fixture's variable for this test with a folder that does not exist.
    ScopedEnv elsewhere("XDG_CONFIG_HOME", QFile::encodeName(dir() + "/leer"));
    EXPECT_FALSE(registry::write(kKey, "Dir", "x"));
    EXPECT_FALSE(QFile::exists(dir() + "/leer"));
}
