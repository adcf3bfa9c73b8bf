// Creating documents in temp folders: the name, the filled file, both logs
// line for line, the counters and their steps, the overwrite question, the
// missing template and the e-mail templates.
#include "DocumentFixture.h"
#include "documents/TemplateFileList.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QUrlQuery>

namespace {

const QString kLogStamp = QStringLiteral("05.03.2026 14:07:09  ");

class DocumentCreateTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        templateFile(QStringLiteral("_Rechnung.rtf"),
                     "{\\rtf1\\ansi\\ansicpg1252 Rechnung -DokNr- an -Vorname- -Nachname-\\par "
                     "Datum -Datum-\\par Z -DocZ\\'e4hler02-}");
        baseSettings =
            QStringLiteral("[def]\r\nDocNummer=42\r\nDocOrdner=") + targets + QStringLiteral("\r\n");
        settings(baseSettings);
    }
    QString unrtf(const QString& path) {
        QProcess p;
        p.start(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
        EXPECT_TRUE(p.waitForFinished(10000));
        return cp1252::decode(p.readAllStandardOutput());
    }
    QString baseSettings;
};

TEST_F(DocumentCreateTest, RtfTemplateGivesTheNamedFilledDocument) {
    IniWrite(TemplatesIniPath, QStringLiteral("Bedingter Zähler 02"), QStringLiteral("Bedingung"),
             QStringLiteral("rechnung|mahnung"));
    IniWrite(TemplatesIniPath, QStringLiteral("Bedingter Zähler 02"), QStringLiteral("Zähler"),
             QStringLiteral("5"));
    IniWrite(TemplatesIniPath, QStringLiteral("Bedingter Zähler 03"), QStringLiteral("Bedingung"),
             QStringLiteral("brief"));
    auto d = dialog();
    d->mnuDocErstellen_Click();
    const QString name = QStringLiteral("2026_00042_Otto Müller (#00123) Rec.rtf");
    ASSERT_EQ(documents(), QStringList{name});
    const QString out = unrtf(targets + u'/' + name);
    EXPECT_TRUE(out.contains(QStringLiteral("Rechnung 42 an Otto Müller"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Datum 05.03.2026"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Z 5"))) << out.toStdString();

    EXPECT_EQ(text(dir() + QStringLiteral("/Log_Dokumente.txt")),
              kLogStamp +
                  QStringLiteral("Dokument-Nr.00042 an #00123 / Dokument: 2026_00042_Otto Müller (#00123) Rec"
                                 " / Vorlage: _Rechnung / Zähler 00005 für 'Rechnung|mahnung'\r\n"));
    EXPECT_EQ(text(dir() + QStringLiteral("/Log_Dokumente_Zähler.txt")),
              kLogStamp + QStringLiteral("Bedingter Zähler 'Rechnung|mahnung' 00005 an #00123 Müller\r\n"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("43"));
    EXPECT_EQ(ini(QStringLiteral("Bedingter Zähler 02"), QStringLiteral("Zähler")), QStringLiteral("6"));
    EXPECT_EQ(ini(QStringLiteral("Bedingter Zähler 03"), QStringLiteral("Zähler")),
              QStringLiteral("<fehlt>"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("VorlagenLast")), QStringLiteral("_Rechnung.rtf"));
    EXPECT_EQ(ini(QStringLiteral("VorlagenTypen"), QStringLiteral("Typ3")),
              QStringLiteral(".txe         ; Ersetzen der Platzhalter durch Korvins-Verzalen + start des "
                             "eMail-Programms"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].toLocalFile(), targets + u'/' + name);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(DocumentCreateTest, CounterSteps) {
    for (const auto& [step, next] : std::vector<std::pair<const char*, const char*>>{
             {"0", "43"}, {"300", "43"}, {"", "43"}, {"10", "52"}}) {
        settings(QStringLiteral("[def]\r\nDocNummer=42\r\nDocOrdner=") + targets + QStringLiteral("/s") +
                 QString::fromUtf8(step) + QStringLiteral("\r\nDocSchritt=") + QString::fromUtf8(step) +
                 QStringLiteral("\r\n"));
        auto d = dialog();
        d->mnuDocErstellen_Click();
        EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QString::fromUtf8(next)) << step;
    }
}

TEST_F(DocumentCreateTest, NoToOverwritingChangesNothing) {
    QDir().mkpath(targets);
    const QString name = targets + QStringLiteral("/2026_00042_Otto Müller (#00123) Rec.rtf");
    writeBytes(name, "alt");
    auto d = dialog();
    scriptedDialogs().answer(vbNo);
    d->mnuDocErstellen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Soll das Dokument »") + name + QStringLiteral("« überschrieben werden?"));
    EXPECT_EQ(readBytes(name), QByteArray("alt"));
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/Log_Dokumente.txt")));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("42"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(opened.isEmpty());

    scriptedDialogs().answer(vbYes);
    d->mnuDocErstellen_Click();
    EXPECT_NE(readBytes(name), QByteArray("alt"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("43"));
}

TEST_F(DocumentCreateTest, WithoutTemplateNothingHappens) {
    QFile::remove(templates + QStringLiteral("/_Rechnung.rtf"));
    auto d = dialog();
    scriptedDialogs().answer(vbOK);
    d->mnuDocErstellen_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Wählen Sie bitte eine Vorlage, aus der das Dokument erstellt werden soll."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokument erstellen"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("42"));
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/Log_Dokumente.txt")));
    EXPECT_TRUE(d->isVisible());
}

TEST_F(DocumentCreateTest, OfficeTemplatesCopiedAndFilledOnRequest) {
    QFile::remove(templates + QStringLiteral("/_Rechnung.rtf"));
    // A .docx the office option fills; made here with python3's zipfile.
    const QString docx = templates + QStringLiteral("/_Brief.docx");
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral(
                 "import zipfile,sys\nz=zipfile.ZipFile(sys.argv[1],'w')\nz.writestr('word/document.xml',"
                 "'<w:p><w:r><w:t>An -Vor</w:t></w:r><w:r><w:t>name- Nr -DokNr-</w:t></w:r></w:p>')\n"
                 "z.close()"),
             docx});
    ASSERT_TRUE(p.waitForFinished(10000));
    {
        auto d = dialog();
        d->mnuDocErstellen_Click();
    }
    const QString name = QStringLiteral("2026_00042_Otto Müller (#00123) Bri.docx");
    ASSERT_EQ(documents(), QStringList{name});
    EXPECT_EQ(readBytes(targets + u'/' + name), readBytes(docx));
    EXPECT_EQ(QFile::permissions(targets + u'/' + name), QFile::permissions(docx));
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("DocOrdner"),
             targets + QStringLiteral("/neu"));
    auto d = dialog();
    d->mnuSetupPlatzhalterOfficeIntern_Click();
    d->mnuDocErstellen_Click();
    QProcess read;
    read.start(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import zipfile,sys\nsys.stdout.write(zipfile.ZipFile("
                               "sys.argv[1]).read('word/document.xml').decode())"),
                targets + QStringLiteral("/neu/2026_00043_Otto Müller (#00123) Bri.docx")});
    ASSERT_TRUE(read.waitForFinished(10000));
    EXPECT_EQ(QFile::permissions(targets + QStringLiteral("/neu/2026_00043_Otto Müller (#00123) Bri.docx")),
              QFile::permissions(docx));
    EXPECT_EQ(QString::fromUtf8(read.readAllStandardOutput()),
              QStringLiteral("<w:p><w:r><w:t xml:space=\"preserve\">An Otto</w:t></w:r><w:r><w:t "
                             "xml:space=\"preserve\"> Nr 43</w:t></w:r></w:p>"));
}

TEST_F(DocumentCreateTest, MailTemplatesGoToTheMailer) {
    QFile::remove(templates + QStringLiteral("/_Rechnung.rtf"));
    struct Case {
        const char* lines;
        const char* subject;
        const char* body;
    };
    const Case cases[] = {
        {"Ihre Bestellung -DokNr-\r\nHallo -Vorname-", "Ihre Bestellung 42",
         "Ihre Bestellung 42\r\nHallo Otto"},
        {"-Ihre Bestellung -DokNr-\r\nHallo -Vorname-\r\n{jjjj}", "Ihre Bestellung 42", "Hallo Otto\r\n2026"},
        {"\r\nText", nullptr, "Text"},
    };
    for (const Case& c : cases) {
        templateFile(QStringLiteral("_Info.txe"), cp1252::encode(QString::fromUtf8(c.lines)));
        settings(baseSettings);
        opened.clear();
        auto d = dialog();
        d->mnuDocErstellen_Click();
        ASSERT_EQ(opened.size(), 1) << c.lines;
        const QUrlQuery query(opened[0]);
        EXPECT_EQ(opened[0].path(), QStringLiteral("otto@example.org"));
        // An empty subject is the mailer's to fill.
        if (c.subject) {
            EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                      QString::fromUtf8(c.subject));
        }
        EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                  QString::fromUtf8(c.body));
    }
    EXPECT_TRUE(documents().isEmpty());
    // A value is sent as typed, never read as a variable.
    addresses({{QStringLiteral("%HOME% {jjjj}"), QStringLiteral("Otto"), QStringLiteral("1")}});
    templateFile(QStringLiteral("_Info.txe"), "Betreff\r\n-Nachname-");
    opened.clear();
    auto d = dialog();
    d->mnuDocErstellen_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QUrlQuery(opened[0]).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Betreff\r\n%HOME% {jjjj}"));
}

TEST_F(DocumentCreateTest, ClipboardTextKeepsRecordDataLiteral) {
    settings(baseSettings + QStringLiteral("Kopiere in Zwischenablage={Nachname}: {jjjj-mm-tt}\r\n"));
    addresses({{QStringLiteral("{jjjj}"), QStringLiteral("Otto"), QStringLiteral("1")}});
    auto d = dialog();
    d->mnuDocErstellen_Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("{jjjj}: 2026-03-05"));
}

} // namespace
