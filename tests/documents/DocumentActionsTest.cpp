// The commands on the listed documents: open and print through recording
// stand-ins, the mail with its cleaned attachment copy, renaming, deleting
// into the desktop trash, the mask overview and the name for a new document.
#include "DocumentManagerFixture.h"
#include "documents/DocumentActionRules.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

namespace {

class DocumentActionsTest : public DocumentManagerTest {
protected:
    static void select(Auswahl_Dokumente& m, const QStringList& names) {
        for (int r = 0; r < m.ListBox->RowCount(); ++r)
            m.ListBox->setSelected(r, names.contains(m.ListBox->Cell(r, 1)));
    }
    QStringList documents() { return QDir(targets).entryList(QDir::Files, QDir::Name); }
};

TEST_F(DocumentActionsTest, OpenHandsEachSelectedDocumentToTheDesktop) {
    const QString a = doc(QStringLiteral("Müller a.txt"));
    doc(QStringLiteral("Müller b.txt"));
    const QString c = doc(QStringLiteral("Müller c.txt"));
    auto m = manager();
    scriptedDialogs().answer(vbOK);
    m->mnuDocOpen_Click(0);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte wählen Sie zuvor mindestens eine Datei aus."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokumente öffnen..."));
    select(*m, {QStringLiteral("Müller a.txt"), QStringLiteral("Müller c.txt")});
    m->mnuDocOpen_Click(0);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(a), QUrl::fromLocalFile(c)}));
    m->ListBox->setSelected(0, false);
    m->ListBox->setSelected(2, false);
    scriptedDialogs().answer(vbOK);
    m->mnuDocOpen_Click(1);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokumente drucken..."));
}

TEST_F(DocumentActionsTest, MailHandsACleanedCopyToTheMailProgram) {
    QString notes;
    const QString mailer = noteTaker(notes);
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("MailerSendExternAtt+"),
             mailer + QStringLiteral(" {To} {Sub} {Attach}"));
    writeBytes(dir() + QStringLiteral("/eMail_Body.msk"), "-Ihr Dokument, {Vorname}\r\nAnbei.\r\n");
    doc(QStringLiteral("Müller, Angebot v1.2 (neu).txt"), "Angebot");
    writeBytes(TempFolder() + QStringLiteral("/MüllerAngebotv12(neu).txt"), "alt");
    doc(QStringLiteral("Müller 2.txt"));
    auto m = manager();
    m->mnuAuswahl_Click(1);
    scriptedDialogs().answer(vbOK);
    m->mnuDocEmail_Click();
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Bitte wählen Sie nur eine Datei aus."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokumente per eMail senden..."));
    m->mnuAuswahl_Click(0);
    scriptedDialogs().answer(vbOK);
    m->mnuDocEmail_Click();
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral("Bitte wählen Sie zuvor eine Datei aus."));
    EXPECT_FALSE(QFileInfo::exists(notes));
    select(*m, {QStringLiteral("Müller, Angebot v1.2 (neu).txt")});
    m->mnuDocEmail_Click();
    const QString copy = TempFolder() + QStringLiteral("/MüllerAngebotv12(neu).txt");
    EXPECT_EQ(readBytes(copy), QByteArray("Angebot"));
    QElapsedTimer t;
    t.start();
    // The mail program's stand-in makes its notes file before it writes them.
    while (!readBytes(notes).endsWith('|') && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(QString::fromUtf8(readBytes(notes)),
              QStringLiteral("otto@example.org|Ihr Dokument, Otto|") + copy + u'|');
}

TEST_F(DocumentActionsTest, MailPartsAndAttachmentNames) {
    EXPECT_EQ(MailPartsOf(QStringLiteral(" -Betreff\r\nText\r\nmehr")),
              (std::pair<QString, QString>{"Betreff", "Text\r\nmehr"}));
    EXPECT_EQ(MailPartsOf(QStringLiteral("Nur Text\r\n")),
              (std::pair<QString, QString>{"-", "Nur Text\r\n"}));
    EXPECT_EQ(AttachmentCopyName(QStringLiteral("a b.c;d_e-f(ß).docx")), QStringLiteral("abcd_e-f(ß).docx"));
}

TEST_F(DocumentActionsTest, RenameTargets) {
    const QString old = QStringLiteral("/d/Brief.txt");
    const struct {
        const char* answer;
        const char* target;
    } cases[] = {{"Neu", "/d/Neu.txt"}, {"Neu.txt", "/d/Neu.txt.txt"}, {"BRIEF", ""}, {"Brief", ""},
                 {"a:b?", "/d/ab.txt"}, {"../x", "/d/..x.txt"},        {"", ""},      {"::", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(RenameTarget(old, QString::fromUtf8(c.answer)), QString::fromUtf8(c.target)) << c.answer;
}

TEST_F(DocumentActionsTest, RenameKeepsTheExtensionAndSkipsWhatIsTaken) {
    doc(QStringLiteral("Müller alt.doc"), "alt");
    doc(QStringLiteral("Müller da.doc"), "da");
    auto m = manager();
    m->mnuAuswahl_Click(1);
    scriptedDialogs().answerText(QStringLiteral("Müller neu"));
    scriptedDialogs().answerText(QStringLiteral("Müller neu")); // taken by then: the second keeps its name
    m->mnuDocRename_Click();
    EXPECT_EQ(
        scriptedDialogs().calls()[0].text,
        QStringLiteral("Legen Sie einen neuen Dateinamen fest.\r\nBisheriger Name\r\n\r\n»Müller alt«"));
    EXPECT_EQ(documents(), (QStringList{"Müller da.doc", "Müller neu.doc"}));
    EXPECT_EQ(readBytes(targets + QStringLiteral("/Müller neu.doc")), QByteArray("alt"));
    EXPECT_EQ(m->ListBox->RowCount(), 2); // read anew
}

TEST_F(DocumentActionsTest, DeleteAsksAndMovesIntoTheTrash) {
    doc(QStringLiteral("Müller 1.txt"), "1");
    doc(QStringLiteral("Müller 2.txt"), "2");
    doc(QStringLiteral("Müller 3.txt"), "3");
    auto m = manager();
    m->mnuAuswahl_Click(1);
    scriptedDialogs().answer(vbCancel);
    m->mnuDocDelete_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Sollen die folgenden 3 Dateien gelöscht werden?\r\n\r\nMüller 1.txt\r\nMüller "
                             "2.txt\r\nMüller 3.txt\r\n"));
    EXPECT_EQ(documents().size(), 3);
    select(*m, {QStringLiteral("Müller 2.txt")});
    scriptedDialogs().answer(vbOK);
    m->mnuDocDelete_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Soll die folgenden Datei gelöscht werden?\r\n\r\nMüller 2.txt\r\n"));
    EXPECT_EQ(documents(), (QStringList{"Müller 1.txt", "Müller 3.txt"}));
    const QString trash = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Trash/files");
    EXPECT_EQ(readBytes(trash + QStringLiteral("/Müller 2.txt")), QByteArray("2"));
    EXPECT_EQ(m->ListBox->RowCount(), 2);
}

TEST_F(DocumentActionsTest, TheNameForANewDocument) {
    auto m = manager();
    scriptedDialogs().answer(vbOK);
    m->mnuCpyDateiName_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), targets + QStringLiteral("/#00123"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Neuer Dokumenten-Name in Zwischenablage"));
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("Suche_07"),
             targets + QStringLiteral("\\{Nachname}\\*{Index5}*.*"));
    scriptedDialogs().answer(vbOK);
    m->mnuCpyDateiName_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), targets + QStringLiteral("/Müller/00123"));
}

TEST_F(DocumentActionsTest, TheMaskOverviewOffersTheSettingsFile) {
    auto m = manager();
    scriptedDialogs().answer(vbNo);
    m->mnuInfoDateiMaske_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokumenten-Masken"));
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo | vbInformation | vbDefaultButton2);
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(
        QStringLiteral("Dokumente, welche eine der folgende Masken entsprechen, werden angezeigt:\r\n\r\n")));
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        TemplatesIniPath + QStringLiteral("\r\nerfolgen. Möchten Sie die Datei jetzt "
                                          "bearbeiten?")));
}

} // namespace
