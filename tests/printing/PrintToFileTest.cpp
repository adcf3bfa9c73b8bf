// The print to file and the extract against golden files; the extract opened
// as an address file; the targets that are refused or cannot be written; and
// the extract file and "Etiketten.txt" under failing file calls.
#include "PrintingFixture.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/TextBox.h"
#include "printing/AddressChoice.h"
#include "printing/LabelSheet.h"
#include "printing/Listendruck.h"
#include "records/AddressFile.h"
#include "records/RecordsState.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

QByteArray golden(const char* name) {
    return readBytes(QStringLiteral(VERZALEN_FIXTURES "/printing/tofile/") + QString::fromLatin1(name));
}

class PrintToFileTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        writeFile(QStringLiteral("Liste_Standard.msk"), "{001}\r\n{005}\r\n");
        inifile::cacheDrop();
        DataFileTitle = QStringLiteral("Kunden");
        records({recordlines::make({{1, QStringLiteral("Anna")},
                                    {5, QStringLiteral("Berlin")},
                                    {11, QStringLiteral("Zeile 1°°Zeile 2")}}),
                 recordlines::make({{1, QStringLiteral("Bert")}, {5, QStringLiteral("Bonn")}}),
                 recordlines::make({{1, QStringLiteral("Cora")}, {5, QStringLiteral("Celle")}})});
        Listendruck& w = listendruck();
        w.BefAuswahl_Click(ChooseAll);
        w.Liste->item(1)->setSelected(false);
    }
    void TearDown() override {
        ListendruckUnload();
        DataFilePath.clear();
        PrintingTest::TearDown();
    }
    QStringList chosenLines() const {
        const RecordList& list = addressWindow().Liste();
        return {list.List(0), list.List(2)};
    }
};

} // namespace

TEST_F(PrintToFileTest, GoldenFilesAndNoReplaceQuestion) {
    Listendruck& w = listendruck();
    const QString text = dir() + QStringLiteral("/liste.txt");
    scriptedDialogs().answerText(text);
    scriptedDialogs().answerText(QStringLiteral("Grüße"));
    w.mnuListeSpeichern_Click();
    EXPECT_FALSE(scriptedDialogs().calls().front().askReplace) << "the command appends: nothing to replace";
    EXPECT_EQ(readBytes(text), golden("liste.txt"));

    // An old last line without its line end gets one before the first record.
    const QString extract = writeFile(QStringLiteral("auszug.dat"), golden("auszug-vorher.dat"));
    scriptedDialogs().clear();
    scriptedDialogs().answerText(extract);
    w.mnuAdressenSpeichern_Click();
    EXPECT_FALSE(scriptedDialogs().calls().front().askReplace);
    EXPECT_EQ(readBytes(extract), golden("auszug.dat"));
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}

TEST_F(PrintToFileTest, AnExtractOpensAsAnAddressFileWithTheSameRecords) {
    const QString extract = dir() + QStringLiteral("/Auszug.dat");
    scriptedDialogs().answerText(extract);
    scriptedDialogs().answerText(QStringLiteral("Auszug aus Kunden"));
    listendruck().mnuAdressenSpeichern_Click();
    const QStringList chosen = chosenLines();
    ListendruckUnload();

    DataFilePath = extract;
    Daten_Öffnen();
    EXPECT_EQ(DataFileTitle, QStringLiteral("Auszug aus Kunden"));
    const RecordList& list = addressWindow().Liste();
    ASSERT_EQ(list.ListCount(), 2);
    // Opening puts a blank into an empty category, as for every address file.
    for (int i = 0; i < 2; ++i) {
        QStringList read = list.List(i).split(u'\t'), written = chosen[i].split(u'\t');
        read[0] = read[0].trimmed();
        EXPECT_EQ(read, written) << i;
    }
    EXPECT_EQ(recordlines::field(list.List(0), 11), QStringLiteral("Zeile 1°°Zeile 2"));
    Daten_Schließen();
}

TEST_F(PrintToFileTest, TargetsRefusedOrUnwritableSayWhichAndStayAsTheyWere) {
    const QString open = writeFile(QStringLiteral("Kunden.dat"), "..Kunden\r\n");
    DataFilePath = open;
    const QString big = writeFile(QStringLiteral("gross.dat"), QByteArray(2000, 'x') + "\r\n");
    struct Case {
        const char* name;
        QString path;
        const char* says;
        bool newFile; // asks for a description
    };
    const Case cases[] = {
        {"the open address file", open, "ist die geöffnete Adressdatei", false},
        {"a missing folder", dir() + QStringLiteral("/fehlt/auszug.dat"), "konnte nicht geschrieben werden",
         true},
        {"a disk that takes no more", big, "konnte nicht geschrieben werden", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = readBytes(c.path);
        scriptedDialogs().clear();
        scriptedDialogs().answerText(c.path);
        if (c.newFile) scriptedDialogs().cancel();
        scriptedDialogs().answer(vbOK);
        {
            FileSizeLimit limit(2048);
            listendruck().mnuAdressenSpeichern_Click();
        }
        const DialogCall& said = scriptedDialogs().last();
        EXPECT_EQ(said.kind, QStringLiteral("MsgBox"));
        EXPECT_TRUE(said.text.contains(c.path)) << said.text.toStdString();
        EXPECT_TRUE(said.text.contains(QString::fromUtf8(c.says))) << said.text.toStdString();
        EXPECT_EQ(readBytes(c.path), before);
    }
}

namespace {

// The extract appended to an address file while a file call fails.
class ExtractUnderFaults : public PrintToFileTest {
public:
    void TestBody() override {
        const QString extract = faults::folder() + QStringLiteral("/auszug.dat");
        const QByteArray old = golden("auszug-vorher.dat");
        writeBytes(extract, old);
        scriptedDialogs().answerText(extract);
        scriptedDialogs().answer(vbOK);
        {
            faults::Armed armed;
            listendruck().mnuAdressenSpeichern_Click();
        }
        const bool told = scriptedDialogs().last().kind == QStringLiteral("MsgBox");
        scriptedDialogs().clear(); // the answer for a message that did not come
        EXPECT_EQ(readBytes(extract), told ? old : golden("auszug.dat")) << (told ? "told" : "not told");
    }
};
TEST_CHILD_ROLE(ExtractUnderFaults) {
    return testenv::runFixture<ExtractUnderFaults>();
}

// A label printed while a file call fails: the stored next free cell is the
// old or the new one, and a failure reaches the error dialog.
class LabelPositionUnderFaults : public PrintingTest {
public:
    void TestBody() override {
        testFolders.data(faults::folder());
        const QString text = QStringLiteral(
            "[Avery]\r\nEti pro Zeile=3\r\nEti pro Spalte=2\r\nLinker Seitenrand=0\r\nOberer Seitenrand=0\r\n"
            "Horizontalabstand=70\r\nVertikalabstand=37\r\nBreite=66\r\nHöhe=33\r\n"
            "Aktuelle Position Zeile=1\r\nAktuelle Position Spalte=2\r\n");
        const QByteArray old = cp1252::encode(text);
        const QByteArray changed = cp1252::encode(
            QString(text).replace(QStringLiteral("Position Spalte=2"), QStringLiteral("Position Spalte=3")));
        writeBytes(LabelFilePath(), old);
        inifile::cacheDrop();
        records({recordlines::make({{1, QStringLiteral("Anna")}})});
        Listendruck& w = listendruck();
        w.TxtEtiAnschrift->setText(QStringLiteral("Anna"));
        {
            faults::Armed armed;
            w.mnuEti0Drucken_Click();
        }
        const QByteArray now = readBytes(LabelFilePath());
        EXPECT_TRUE(now == old || now == changed) << now.toStdString();
        if (now == old) {
            EXPECT_EQ(errors.size(), 1) << "the user is told";
        }
        ListendruckUnload();
    }
};
TEST_CHILD_ROLE(LabelPositionUnderFaults) {
    return testenv::runFixture<LabelPositionUnderFaults>();
}

} // namespace

TEST(PrintToFileFaults, ExtractAndLabelFileHoldTheirOldOrNewBytes) {
    for (const char* role : {"ExtractUnderFaults", "LabelPositionUnderFaults"}) {
        SCOPED_TRACE(role);
        EXPECT_GT(
            faults::countdown(QString::fromLatin1(role), {QStringLiteral("all"), QStringLiteral("EIO"), 1}),
            0);
    }
}
