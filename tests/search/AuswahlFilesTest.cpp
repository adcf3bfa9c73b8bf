#include "SearchFixture.h"
#include "platform/Shell.h"
#include "services/Auswahl.h"
#include "services/AuswahlFileRules.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProcessEnvironment>
#include <QUrl>

namespace {

class AuswahlFilesTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        m_dataHome = qgetenv("XDG_DATA_HOME");
    }
    void TearDown() override {
        qputenv("XDG_DATA_HOME", m_dataHome);
        shell::setOpener({});
        AuswahlUnload();
        SearchTest::TearDown();
    }
    QString file(const QString& name, const QByteArray& bytes = "x") {
        const QString path = dir() + "/" + name;
        writeBytes(path, bytes);
        return path;
    }
    // The dialog holding the paths, all selected.
    Auswahl& listing(const QStringList& paths) {
        Auswahl& a = auswahl();
        a.Liste().Clear();
        a.CheckSingle->setChecked(false);
        for (const QString& p : paths)
            a.Liste().AddItem(p);
        for (int i = 0; i < a.Liste().ListCount(); ++i)
            a.Liste().setSelected(i, true);
        return a;
    }
    QString sub(const QString& name) {
        const QString path = dir() + "/" + name;
        QDir().mkpath(path);
        return path;
    }
    QByteArray m_dataHome;
    static QStringList entries(Auswahl& a) {
        QStringList e;
        for (int i = 0; i < a.Liste().ListCount(); ++i)
            e << a.Liste().List(i);
        return e;
    }
};

} // namespace

TEST_F(AuswahlFilesTest, NothingChosenWarnsWithTheCommandsTitle) {
    Auswahl& a = listing({});
    for (int i = 0; i < 6; ++i)
        scriptedDialogs().answer(vbOK);
    a.mnuDateiInfo_Click();
    a.mnuDateiOpen_Click(0);
    a.mnuDateiOpen_Click(1);
    a.mnuDateiRename_Click();
    a.mnuDateiLöschen_Click();
    a.mnuDateiExplorer_Click();
    QStringList titles;
    for (const DialogCall& c : scriptedDialogs().calls())
        titles << c.title;
    EXPECT_EQ(titles, (QStringList{"Datei(en) Info", "Datei(en) öffnen...", "Datei(en) drucken...",
                                   "Datei(en) umbenennen", "Datei(en) löschen",
                                   "Datei-Ordner im Explorer anzeigen"}));
    EXPECT_EQ(scriptedDialogs().calls()[0].text, "Bitte wählen Sie zuvor mindestens eine Datei aus.");
    EXPECT_EQ(scriptedDialogs().last().text, "Bitte wählen Sie zuvor eine Datei aus.");
}

TEST_F(AuswahlFilesTest, RenameKeepsTheExtensionAndNeverReplaces) {
    const QString report = file("report.txt", "bericht");
    const QString other = file("other.txt", "anders");
    const QString taken = file("taken.txt", "belegt");
    const QString third = file("zeta.txt");
    Auswahl& a = listing({report, other, third});
    // In list order: other, report, zeta.
    scriptedDialogs().answerText("taken");   // other: the name is taken, nothing happens
    scriptedDialogs().answerText("summary"); // report
    scriptedDialogs().answerText("");        // zeta: skipped
    a.mnuDateiRename_Click();
    const auto& calls = scriptedDialogs().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].title, "Datei(en) umbenennen 1/3");
    EXPECT_EQ(calls[0].text, "Legen Sie bitte einen neuen Dateinamen für\r\n\r\n»other«\r\n\r\n fest.");
    EXPECT_EQ(calls[1].title, "Datei(en) umbenennen 2/3");
    EXPECT_EQ(calls[2].title, "Datei(en) umbenennen 3/3");
    EXPECT_EQ(readBytes(taken), "belegt");
    EXPECT_EQ(readBytes(other), "anders");
    EXPECT_EQ(readBytes(dir() + "/summary.txt"), "bericht");
    EXPECT_FALSE(QFile::exists(report));
    EXPECT_EQ(entries(a), (QStringList{other, dir() + "/summary.txt", third}));
}

TEST_F(AuswahlFilesTest, RenameAnswersWithFoldersAreRefused) {
    const QString report = file("report.txt");
    for (const char* answer : {"../x", "a/b", "a\\b", "..", "Report"}) {
        Auswahl& a = listing({report});
        scriptedDialogs().clear();
        scriptedDialogs().answerText(QString::fromUtf8(answer));
        if (QString(answer) != "Report") scriptedDialogs().answer(vbOK);
        a.mnuDateiRename_Click();
        EXPECT_EQ(scriptedDialogs().pending(), 0) << answer;
        EXPECT_TRUE(QFile::exists(report)) << answer;
        EXPECT_EQ(entries(a), QStringList{report}) << answer;
        EXPECT_EQ(QDir(dir()).entryList(QDir::Files), QStringList{"report.txt"}) << answer;
    }
    EXPECT_TRUE(RenameAnswerRefusal("a..b").isEmpty());
    EXPECT_TRUE(RenameAnswerRefusal("../x").contains("»../x«"));
}

TEST_F(AuswahlFilesTest, DeleteMovesToTheTrashAndKeepsWhatStayed) {
    const QString trashHome = sub("daten");
    qputenv("XDG_DATA_HOME", trashHome.toUtf8());
    const QString a1 = file("a.txt");
    const QString b1 = file("b.txt");
    const QString gone = dir() + "/fehlt-schon.txt";
    Auswahl& a = listing({a1, b1});
    a.Liste().AddItem(gone);
    a.Liste().setSelected(2, true);

    scriptedDialogs().answer(vbCancel);
    a.mnuDateiLöschen_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "3 Datei(en) löschen");
    EXPECT_EQ(scriptedDialogs().last().text, "Sollen die folgenden Dateien gelöscht werden?\r\n\r\n" + a1 +
                                                 "\r\n" + b1 + "\r\n" + gone + "\r\n");
    EXPECT_EQ(entries(a).size(), 3);
    EXPECT_TRUE(QFile::exists(a1));

    a.Liste().setSelected(2, false); // the missing one stays out
    a.Liste().setSelected(1, false);
    scriptedDialogs().answer(vbOK);
    a.mnuDateiLöschen_Click();
    EXPECT_FALSE(QFile::exists(a1));
    EXPECT_TRUE(QFile::exists(trashHome + "/Trash/files/a.txt"));
    EXPECT_EQ(entries(a), (QStringList{b1, gone}));
    EXPECT_EQ(a.Liste().ListIndex(), 1);
}

TEST_F(AuswahlFilesTest, OpenStartsEachInTurnPrintGoesToLp) {
    QStringList opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    const QString one = file("eins.txt");
    const QString two = file("zwei.txt");
    Auswahl& a = listing({one, two});
    a.mnuDateiOpen_Click(0);
    EXPECT_EQ(opened, (QStringList{one, two}));

    // A stand-in spooler first on PATH records its arguments.
    const QString bin = sub("bin");
    const QString log = dir() + "/lp.log";
    writeBytes(bin + "/lp",
               ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + log + "'; done\n").toUtf8());
    QFile::setPermissions(bin + "/lp",
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ":" + path);
    const QString pdf = file("mit blank.pdf", "%PDF-1.4\n%%EOF\n");
    const QString odd = file("daten.bin", QByteArray("\x00\x01\x02\x03", 4));
    Auswahl& b = listing({pdf, odd});
    scriptedDialogs().answer(vbOK);
    b.mnuDateiOpen_Click(1);
    qputenv("PATH", path);
    ASSERT_TRUE(waitForFile(log, 10000));
    EXPECT_TRUE(waitUntil([&] { return readBytes(log) == (pdf + "\n").toUtf8(); }, 5000))
        << readBytes(log).data();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(
        "Diese Art von Datei kann noch nicht gedruckt werden: " + odd));
}

TEST_F(AuswahlFilesTest, InfoShowsNameFolderDateAgeAndSize) {
    const QString path = file("brief.txt", QByteArray(2048, 'x'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QDateTime when(QDate(2026, 6, 15), QTime(10, 0, 0));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    f.close();
    const QString text = FileInfoText({path, dir() + "/fehlt.txt"}, when.addSecs(3 * 3600));
    EXPECT_EQ(text, "brief~Ordner: " + dir() + "~vom 15.06.2026 10:00:00 (vor 3,0 Std) mit 2,00 KiB~~" +
                        "fehlt~Ordner: " + dir() + "~~");
    Auswahl& a = listing({path});
    scriptedDialogs().answer(vbOK);
    a.mnuDateiInfo_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "Datei(en) Info");
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith("brief\r\nOrdner: "));
}

TEST_F(AuswahlFilesTest, MaskShowsTheHiddenInfoCapitalised) {
    Auswahl& a = listing({});
    a.bezHiddenInfo->setText("*.msk; vorlagen *.txt");
    scriptedDialogs().answer(vbOK);
    a.mnuDateiMaske_Click();
    EXPECT_EQ(scriptedDialogs().last().title, "Datei-Masken");
    EXPECT_EQ(scriptedDialogs().last().text,
              "Folgende Dateien werden angezeigt:\r\n\r\n*.msk; Vorlagen *.txt");
}
