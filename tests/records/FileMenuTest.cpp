#include "records/FileMenu.h"
#include "Records2Fixture.h"
#include "env/ini/Ini.h"
#include "records/AddressFile.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QDir>

using recordlines::field;
using recordlines::make;

class FileMenuTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        writeFile(DataFilePath, {QStringLiteral("..Erste"), make({{1, "Alt"}})});
        Daten_Öffnen();
        other = dir() + QStringLiteral("/Andere.dat");
        writeFile(other, {QStringLiteral("..Zweite"), make({{1, "Neu1"}}), make({{1, "Neu2"}})});
    }
    void change() {
        main->Liste().setList(0, make({{1, "Geändert"}}));
        DataModified = -1;
    }
    QString other;
};

TEST_F(FileMenuTest, NoThenCancelKeepsTheChanges) {
    change();
    scriptedDialogs().answer(vbNo);
    scriptedDialogs().cancel();
    PulÖffnen_Click();
    EXPECT_EQ(scriptedDialogs().calls()[0].text, QStringLiteral("Möchten Sie die Änderungen in »") +
                                                     DataFilePath + QStringLiteral("« speichern?"));
    EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Korvins-Verzalen"));
    EXPECT_EQ(scriptedDialogs().calls()[1].title, QStringLiteral("Verzalen-Datei öffnen"));
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(field(main->Liste().List(0), 1), QStringLiteral("Geändert"));
}

TEST_F(FileMenuTest, NoThenAFileDropsTheChangesAndOpensIt) {
    const QString first = DataFilePath;
    change();
    scriptedDialogs().answer(vbNo);
    scriptedDialogs().answerText(other);
    PulÖffnen_Click();
    EXPECT_EQ(DataFilePath, other);
    EXPECT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(DataModified, 0);
    EXPECT_TRUE(readBytes(first).contains("Alt"));
}

TEST_F(FileMenuTest, AFailedSaveKeepsTheFileOpen) {
    DataFilePath = dir() + QStringLiteral("/fehlt/Adressen.dat");
    change();
    errorAnswer = 2;
    scriptedDialogs().answer(vbYes);
    PulÖffnen_Click(); // no file dialog comes
    EXPECT_EQ(DataFilePath, dir() + QStringLiteral("/fehlt/Adressen.dat"));
    EXPECT_EQ(DataModified, -1);
}

TEST_F(FileMenuTest, AddingRecordsOfAnotherFile) {
    const QString archive = dir() + QStringLiteral("/Archiv.dat"); // no title line
    writeFile(archive, {make({{1, "A1"}}), QStringLiteral("x;B1;c"), QString(), QStringLiteral("\tC1\t")});
    scriptedDialogs().answerText(archive);
    mnuDateiHinzufügen_Click();
    RecordList& liste = main->Liste();
    ASSERT_EQ(liste.ListCount(), 4);
    EXPECT_EQ(field(liste.List(1), 1), QStringLiteral("A1"));
    EXPECT_EQ(liste.List(2), QStringLiteral("x\tB1\tc"));
    EXPECT_EQ(liste.List(3), QStringLiteral(" \tC1\t"));
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_EQ(DataModified, -1);
    // A file with a title line loses only that line.
    scriptedDialogs().answerText(other);
    mnuDateiHinzufügen_Click();
    EXPECT_EQ(liste.ListCount(), 6);
    EXPECT_EQ(field(liste.List(4), 1), QStringLiteral("Neu1"));
}

TEST_F(FileMenuTest, AddingATitleLineOnlyAddsNothingButMarksChanged) {
    const QString empty = dir() + QStringLiteral("/Leer.dat");
    writeFile(empty, {QStringLiteral("..Leer")});
    main->Liste().setListIndex(0);
    scriptedDialogs().answerText(empty);
    mnuDateiHinzufügen_Click();
    EXPECT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(main->Liste().ListIndex(), 0);
    EXPECT_EQ(DataModified, -1);
}

TEST_F(FileMenuTest, CreatingAFileThatExistsKeepsItsRecords) {
    scriptedDialogs().answerText(other);
    PulAnlegen_Click();
    EXPECT_EQ(DataFilePath, other);
    EXPECT_EQ(main->Liste().ListCount(), 2);
    EXPECT_TRUE(readBytes(other).endsWith(QByteArray(35, '\t') + "\r\n"));
    const QString fresh = dir() + QStringLiteral("/Frisch.dat");
    scriptedDialogs().answerText(fresh);
    PulAnlegen_Click();
    EXPECT_EQ(main->Liste().ListCount(), 0);
    EXPECT_EQ(readBytes(fresh), QByteArray(35, '\t') + "\r\n");
}

TEST_F(FileMenuTest, Describe) {
    scriptedDialogs().answerText(QStringLiteral("Meine Adressen"));
    mnuDateiBeschreiben_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Beschreibung"));
    EXPECT_EQ(DataFileTitle, QStringLiteral("Meine Adressen"));
    EXPECT_EQ(main->Caption, QStringLiteral("Meine Adressen"));
    EXPECT_EQ(DataModified, -1);
    scriptedDialogs().cancel();
    mnuDateiBeschreiben_Click();
    EXPECT_EQ(DataFileTitle, QStringLiteral("Meine Adressen"));
}

TEST_F(FileMenuTest, RecentEntries) {
    IniWrite(QString(), QString(), QStringLiteral("MnuZuletzt3"), other);
    mnuZuletzt_Click(3);
    EXPECT_EQ(DataFilePath, other);
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("MnuZuletzt0")), other);
    const QString gone = dir() + QStringLiteral("/Weg.dat");
    IniWrite(QString(), QString(), QStringLiteral("MnuZuletzt4"), gone);
    scriptedDialogs().answer(vbOK);
    mnuZuletzt_Click(4);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Die Datei '") + gone + QStringLiteral("' konnte nicht gefunden werden."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen-Datei öffnen"));
    EXPECT_EQ(DataFilePath, other);
}
