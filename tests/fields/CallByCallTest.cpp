// The call-by-call prefix from CallByCall.ini: off without the switch (and
// nothing written), the longest listed digits win, the open file's fixed
// provider wins over them, and the file learns each address file used.
#include "fields/CallByCall.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "records/DataFilePath.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFileInfo>

namespace {

// Each test writes a CallByCall.ini into the redirected data folder, asks for the prefix of a
// number and, where it matters, compares the file's bytes afterwards. DataFilePath names the open
// address file and is set anew before each test, so a test may change it freely.
class CallByCallTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        m_file = DataFolder() + QStringLiteral("/CallByCall.ini");
        DataFilePath = DataFolder() + QStringLiteral("/Kunden.dat");
    }
    // Written past the ini code, so its cache has to be dropped; otherwise a lookup could still
    // answer from the earlier content.
    void ini(const QString& text) {
        writeBytes(m_file, cp1252::encode(text));
        inifile::cacheDrop();
    }
    QString m_file;

private:
    FolderRedirect m_folders;
};

// A lookup takes two steps: leading digits give a provider letter, the letter gives the prefix. C
// has digits but no prefix.
const QString kRules = QStringLiteral("[Allgemein]\r\naktiviert=1\r\n[TeleNr]\r\n0171=A\r\n01=B\r\n4=C\r\n"
                                      "[CallByCall]\r\nA=01011\r\nB=01088\r\n");

} // namespace

TEST_F(CallByCallTest, OffOrMissingGivesNothingAndWritesNothing) {
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0171 123")), "");
    EXPECT_FALSE(QFileInfo::exists(m_file));
    // The rules would give 01011 for this number, so the empty answer is due to the switch alone.
    ini(QStringLiteral("[Allgemein]\r\naktiviert=0\r\n[TeleNr]\r\n0171=A\r\n[CallByCall]\r\nA=01011\r\n"));
    const QByteArray before = readBytes(m_file);
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0171 123")), "");
    EXPECT_EQ(readBytes(m_file), before);
}

TEST_F(CallByCallTest, TheLongestListedDigitsWin) {
    ini(kRules);
    // Both 0171 and 01 fit the digits 01711234; the longer one leads to A.
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0171 / 12 34")), "01011");
    // Neither 0160 nor 016 is listed, so 01 decides and gives B.
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0160 1234")), "01088");
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("+49 (171) 12")), "")
        << "digits 4, 49, ...: provider C has no prefix";
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("030 1234")), "");
    EXPECT_EQ(readBytes(m_file),
              cp1252::encode(kRules + QStringLiteral("[AdressdateiFixed]\r\nKunden.dat=\r\n")))
        << "the open file is listed once, with an empty entry";
}

TEST_F(CallByCallTest, TheFileFixedProviderWinsEvenWithoutAPrefix) {
    ini(kRules + QStringLiteral("[AdressdateiFixed]\r\nKunden.dat=B\r\nFirma.dat=X\r\n"));
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0171 123")), "01088");
    // Only the file name is looked up in the section, without its folder. By its digits the number
    // would get 01011, but a fixed provider rules that out.
    DataFilePath = DataFolder() + QStringLiteral("/Firma.dat");
    EXPECT_EQ(CallByCallPrefix(QStringLiteral("0171 123")), "") << "X has no prefix: none at all";
}
