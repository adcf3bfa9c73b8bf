// Masks of a data folder filled for one address: line ends, the names a
// caller may pass, where the file is looked for, and the comma clean-up of
// Masken.Ini.
#include "templates/MaskApply.h"
#include "../records/DataFolderFixture.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kMeier = recordlines::make({{1, QStringLiteral("Meier")}, {5, QStringLiteral("Ulm")}});

class MaskApplyTest : public DataFolderTest {
protected:
    QString settings() const { return dir() + QStringLiteral("/Masken.Ini"); }
    QString cleanUpKey(const QString& mask) const {
        return IniRead(settings(), QStringLiteral("MaskenFormatieren"), mask, QStringLiteral("fehlt"));
    }
};

// A folder of its own as the current one for a test, and back afterwards.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : m_before(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(m_before); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString m_before;
};

} // namespace

TEST_F(MaskApplyTest, LinesEndAtCrLfOrALoneCrAndALoneLfStaysInItsLine) {
    struct Case {
        const char* bytes;
        const char* expected;
    };
    const Case cases[] = {
        {"{Nachname}\r\n{Ort}", "Meier\r\nUlm"},
        {"{Nachname}\r\n{Ort}\r\n", "Meier\r\nUlm"},
        {"{Nachname}\r\n{Ort}\r\n\r\n\r\n", "Meier\r\nUlm"},
        {"{Nachname}\r{Ort}\r", "Meier\r\nUlm"},
        {"{Nachname}\n{Ort}", "Meier\nUlm"},
        {"{Nachname}\n\r\n{Ort}\n", "Meier\n\r\nUlm"},
        {"{Nachname}\r\r\n{Ort}", "Meier\r\n\r\nUlm"},
        {"Herr {Nachname}", "Herr Meier"},
        {"{Nachname}~{Ort}^t!", "Meier\r\nUlm\t!"},
        {"", ""},
        {"\r\n", ""},
    };
    for (const Case& c : cases) {
        writeFile(QStringLiteral("Zeilen.msk"), c.bytes);
        EXPECT_EQ(MaskApply(QStringLiteral("Zeilen"), kMeier), QString::fromUtf8(c.expected))
            << QByteArray(c.bytes).toPercentEncoding().toStdString();
    }
    // Windows-1252 on disk.
    writeFile(QStringLiteral("Zeilen.msk"), "Stra\xDF"
                                            "e: {Ort} \x80");
    EXPECT_EQ(MaskApply(QStringLiteral("Zeilen"), kMeier), QStringLiteral("Straße: Ulm €"));
    // The general variables are no part of a mask.
    writeFile(QStringLiteral("Zeilen.msk"), "{Nachname} {jjjj} {Nichts}");
    EXPECT_EQ(MaskApply(QStringLiteral("Zeilen"), kMeier), QStringLiteral("Meier {jjjj} {Nichts}"));
}

// A whole-file job keeps the mask's text between addresses: a mask changed
// since, even to the same length and with its old time stamp put back, is
// read again.
TEST_F(MaskApplyTest, AMaskChangedBetweenTwoAddressesIsReadAgain) {
    const QString path = dir() + QStringLiteral("/Wechsel.msk");
    const auto age = [&](const QByteArray& bytes) {
        writeBytes(path, bytes);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    age("A {Nachname}");
    EXPECT_EQ(MaskApply(QStringLiteral("Wechsel"), kMeier), QStringLiteral("A Meier"));
    EXPECT_EQ(MaskApply(QStringLiteral("Wechsel"), kMeier), QStringLiteral("A Meier"));
    age("B {Nachname}");
    EXPECT_EQ(MaskApply(QStringLiteral("Wechsel"), kMeier), QStringLiteral("B Meier"));
    QFile::remove(path);
    EXPECT_EQ(MaskApply(QStringLiteral("Wechsel"), kMeier), QString());
}

TEST_F(MaskApplyTest, EveryFormOfTheNameFindsTheSameFileInAnyLetterCase) {
    writeFile(QStringLiteral("Anschrift.Msk"), "{Nachname}");
    const QString names[] = {
        QStringLiteral("Anschrift"),
        QStringLiteral("anschrift"),
        QStringLiteral("Anschrift.MSK"),
        QStringLiteral("ANSCHRIFT.msk"),
        dir() + QStringLiteral("/Anschrift.msk"),
        dir() + QStringLiteral("/ANSCHRIFT"),
    };
    for (const QString& name : names)
        EXPECT_EQ(MaskApply(name, kMeier), QStringLiteral("Meier")) << name.toStdString();
    EXPECT_EQ(MaskFileFind(QStringLiteral("anschrift.msk")), dir() + QStringLiteral("/Anschrift.Msk"));

    // Another extension: ".msk" goes on behind the whole name.
    writeFile(QStringLiteral("Liste.txt"), "falsch");
    writeFile(QStringLiteral("Liste.txt.msk"), "{Ort}");
    EXPECT_EQ(MaskApply(QStringLiteral("Liste.txt"), kMeier), QStringLiteral("Ulm"));
    EXPECT_EQ(cleanUpKey(QStringLiteral("Liste")), QStringLiteral("0"));
}

TEST_F(MaskApplyTest, AMissingMaskGivesNothingAndLeavesMaskenIniAlone) {
    for (const QString& name : {QStringLiteral("Fehlt"), QStringLiteral("Fehlt.msk"), QStringLiteral("*"),
                                dir() + QStringLiteral("/Fehlt"), QString()})
        EXPECT_EQ(MaskApply(name, kMeier), QString()) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(settings()));
    // A folder of that name is no mask either.
    QDir().mkpath(dir() + QStringLiteral("/Ordner.msk"));
    EXPECT_EQ(MaskApply(QStringLiteral("Ordner"), kMeier), QString());
    EXPECT_FALSE(QFileInfo::exists(settings()));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(MaskApplyTest, AMaskOfTheCurrentFolderWinsAndTheSwitchStaysInTheDataFolder) {
    writeFile(QStringLiteral("Etikett.msk"), "Daten {Nachname} ,");
    const QString program = testenv::freshDir(QStringLiteral("prg"));
    writeBytes(program + QStringLiteral("/etikett.MSK"), "Programm {Nachname} ,");
    writeFile(QStringLiteral("Masken.Ini"), "[MaskenFormatieren]\r\nEtikett=1\r\n");
    const CurrentFolder current(program);
    EXPECT_EQ(MaskApply(QStringLiteral("Etikett"), kMeier), QStringLiteral("Programm Meier,"));
    // A full path elsewhere: the key is its bare name, in the data folder's file.
    const QString other = testenv::freshDir(QStringLiteral("anderswo")) + QStringLiteral("/Fremd.msk");
    writeBytes(other, "{Ort} ,");
    EXPECT_EQ(MaskApply(other, kMeier), QStringLiteral("Ulm ,"));
    EXPECT_EQ(cleanUpKey(QStringLiteral("Fremd")), QStringLiteral("0"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(other).absolutePath() + QStringLiteral("/Masken.Ini")));
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral("/Masken.Ini")));
}

TEST_F(MaskApplyTest, TheCommaCleanUpIsOnOnlyWhenTheSwitchReadsAsOne) {
    writeFile(QStringLiteral("Zeile.msk"), "{Nachname} , {Ort}  , x,y");
    const QString on = QStringLiteral("Meier, Ulm , x,y");
    const QString off = QStringLiteral("Meier , Ulm  , x,y");
    struct Case {
        const char* stored;
        bool cleaned;
    };
    const Case cases[] = {{"1", true},  {"1.0", true}, {"1,5", true},  {" 1 ", true},
                          {"0", false}, {"2", false},  {"0.9", false}, {"eins", false}};
    for (const Case& c : cases) {
        IniWrite(settings(), QStringLiteral("MaskenFormatieren"), QStringLiteral("Zeile"),
                 QString::fromUtf8(c.stored));
        EXPECT_EQ(MaskApply(QStringLiteral("Zeile"), kMeier), c.cleaned ? on : off) << c.stored;
    }
}

TEST_F(MaskApplyTest, AMissingOrEmptySwitchIsWrittenAsZero) {
    writeFile(QStringLiteral("Zeile.msk"), "{Nachname} ,");
    writeFile(QStringLiteral("Masken.Ini"), "[MaskenFonts]\r\nZeile=Arial;10;0;0;0;0;\r\n");
    EXPECT_EQ(MaskApply(QStringLiteral("Zeile.msk"), kMeier), QStringLiteral("Meier ,"));
    EXPECT_EQ(readBytes(settings()),
              "[MaskenFonts]\r\nZeile=Arial;10;0;0;0;0;\r\n[MaskenFormatieren]\r\nZeile=0\r\n");
    // Emptied by another program; the settings read it anew as they would a
    // second later.
    writeFile(QStringLiteral("Masken.Ini"), "[MaskenFormatieren]\r\nZeile=\r\n");
    inifile::cacheDrop();
    EXPECT_EQ(MaskApply(QStringLiteral("Zeile"), kMeier), QStringLiteral("Meier ,"));
    EXPECT_EQ(readBytes(settings()), "[MaskenFormatieren]\r\nZeile=0\r\n");
    // A record line with fewer fields: the missing ones are empty.
    EXPECT_EQ(MaskApply(QStringLiteral("Zeile"), QStringLiteral("Kat\tMeier")), QStringLiteral("Meier ,"));
}

namespace {

// The mask cannot be opened, and Masken.Ini is written under failing file
// calls: the mask gives what it could read, Masken.Ini is its old or its new
// self, and no message is shown.
class MaskApplyUnderFaults : public DataFolderTest {
public:
    void TestBody() override {
        const QString data = faults::folder() + QStringLiteral("/dat");
        QDir().mkpath(data);
        testFolders.data(data);
        const QByteArray old = "[MaskenFonts]\r\nZeile=Arial;10;0;0;0;0;\r\n";
        const QByteArray changed = old + "[MaskenFormatieren]\r\nZeile=0\r\n";
        writeBytes(data + QStringLiteral("/Masken.Ini"), old);
        writeBytes(data + QStringLiteral("/Zeile.msk"), "{Nachname} ,");
        QString result;
        {
            faults::Armed armed;
            result = MaskApply(QStringLiteral("Zeile"), kMeier);
        }
        const QByteArray got = readBytes(data + QStringLiteral("/Masken.Ini"));
        EXPECT_TRUE(got == old || got == changed) << got.toStdString();
        EXPECT_TRUE(result == QStringLiteral("Meier ,") || result.isEmpty()) << result.toStdString();
        EXPECT_TRUE(scriptedDialogs().calls().empty());
        EXPECT_EQ(MaskApply(QStringLiteral("Zeile"), kMeier), QStringLiteral("Meier ,"));
        EXPECT_EQ(readBytes(data + QStringLiteral("/Masken.Ini")), changed);
    }
};
TEST_CHILD_ROLE(MaskApplyUnderFaults) {
    return testenv::runFixture<MaskApplyUnderFaults>();
}

} // namespace

TEST(MaskApplyFaults, MaskenIniIsOldOrNewAndNothingIsShown) {
    EXPECT_GT(faults::countdown(QStringLiteral("MaskApplyUnderFaults"), {"all", "EIO", 1}), 0);
    EXPECT_GT(faults::countdown(QStringLiteral("MaskApplyUnderFaults"), {"write,open", "ENOSPC", 0}), 0);
    // The mask itself cannot be opened: nothing of it, the switch still kept.
    EXPECT_NE(faults::run(QStringLiteral("MaskApplyUnderFaults"), {"read", "EACCES", 0}), QString());
}
