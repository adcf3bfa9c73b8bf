/*
 * Checks the running order number, which lives in the back office's Vertrieb.ini and is found
 * through the VertriebOrdner entry of Korvin.ini. OrderNumberAdvance(0) reads the number without
 * touching the file, while a positive step adds to it and stores the sum. Where storing is
 * impossible, the step returns 0 and warns the user. Tests call officeSet first unless they want
 * the case without a back office.
 */
#include "env/OrderNumber.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

const QString kWarning = QStringLiteral("Fehler beim Fortführen der laufenden Auftragsnummer");

class OrderNumberTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        folders.config(dir());
        office = dir() + QStringLiteral("/Vertrieb");
        QDir().mkpath(office);
    }
    // Points the configuration at the office folder but does not create Vertrieb.ini, so a test
    // can begin with no number stored.
    void officeSet() {
        writeBytes(dir() + QStringLiteral("/Korvin.ini"),
                   "[Allgemein]\r\nVertriebOrdner=" + office.toUtf8() + "\r\n");
    }
    QString officeIni() const { return office + QStringLiteral("/Vertrieb.ini"); }
    // Written as another program would; the settings read it anew as they
    // would a second later.
    void stored(const QByteArray& number) {
        writeBytes(officeIni(), "[Allgemein]\r\nAuftragsNr=" + number + "\r\n");
        // The write above bypasses the settings code, whose cache could otherwise still answer
        // with the previous number.
        inifile::cacheDrop();
    }

    FolderRedirect folders;
    QString office;
};

} // namespace

TEST_F(OrderNumberTest, AReadIsRoundedAndWritesNothing) {
    officeSet();
    const struct {
        const char* stored;
        qint32 number;
    } cases[] = {{"0012", 12}, {"12.6", 13}, {"12.5", 12}, {"13.5", 14}, {"", 0}, {"abc", 0}};
    // Halves go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Leading zeros are
    // dropped, and empty or non-numeric text counts as 0.
    for (const auto& c : cases) {
        stored(c.stored);
        const QByteArray before = readBytes(officeIni());
        EXPECT_EQ(OrderNumberAdvance(0), c.number) << c.stored;
        EXPECT_EQ(readBytes(officeIni()), before) << c.stored;
    }
    QFile::remove(officeIni());
    inifile::cacheDrop();
    EXPECT_EQ(OrderNumberAdvance(0), 0);
    EXPECT_FALSE(QFileInfo::exists(officeIni()));
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(OrderNumberTest, AStepIsAddedAndStored) {
    officeSet();
    stored("12");
    EXPECT_EQ(OrderNumberAdvance(1), 13);
    EXPECT_EQ(readBytes(officeIni()), QByteArray("[Allgemein]\r\nAuftragsNr=13\r\n"));
    // The cache is deliberately not relevant to the result expected here: with the file gone the
    // step counts from 0 and gives 2, not 15 from the remembered 13.
    QFile::remove(officeIni());
    EXPECT_EQ(OrderNumberAdvance(2), 2);
    EXPECT_EQ(OrderNumberAdvance(0), 2);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(OrderNumberTest, WithoutABackOfficeThereIsNoNumberAndAStepWarns) {
    // The number 77 is a decoy in the wrong file. It must be neither returned nor advanced when no
    // office folder is set.
    writeBytes(dir() + QStringLiteral("/Korvin.ini"), "[Allgemein]\r\nAuftragsNr=77\r\n");
    const QByteArray before = readBytes(dir() + QStringLiteral("/Korvin.ini"));
    EXPECT_EQ(OrderNumberAdvance(0), 0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    scriptedDialogs().answer(vbOK);
    EXPECT_EQ(OrderNumberAdvance(1), 0);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, kWarning);
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/Korvin.ini")), before);
}

TEST_F(OrderNumberTest, AnAdvanceThatCannotBeStoredWarns) {
    officeSet();
    // A folder stands where the INI goes: nothing can be written there.
    QDir().mkpath(officeIni());
    scriptedDialogs().answer(vbOK);
    // The result is 0 rather than 1, so a caller never receives a number that was not stored.
    EXPECT_EQ(OrderNumberAdvance(1), 0);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text, kWarning);
    EXPECT_TRUE(QFileInfo(officeIni()).isDir());
}
