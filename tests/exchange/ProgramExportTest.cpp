/*
 * Drives the Pegasus Mail and Quick exports and checks the bytes they write, the settings they
 * store and what they start afterwards. A test fills the address list with records(), queues the
 * dialog answers and only then calls the menu handler, because the handler asks for its target
 * while it runs. Results are read back as Windows-1252 bytes, as fresh ini values, as recorded
 * dialogs and as the URLs collected in opened. One test calls the Quick line builder directly, and
 * the last one repeats the Pegasus export with failing file calls in a child role.
 */
#include "ExportFixture.h"

#include "exchange/PegasusExport.h"
#include "exchange/QuickExport.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

class ProgramExport : public ExportTest {
protected:
    // The opener is replaced by one that only notes the URL, so no browser starts during a test.
    // It captures this and must therefore not outlive the fixture.
    void SetUp() override {
        ExportTest::SetUp();
        shell::setOpener([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }
    // Clearing the opener before the base goes down removes the lambda that points at this
    // fixture; left in place, a later test could call into a destroyed object.
    void TearDown() override {
        shell::setOpener({});
        ExportTest::TearDown();
    }
    QString pegasusIni() const { return dir() + QStringLiteral("/Export_Pegasus-Mail.ini"); }
    QString quickIni() const { return dir() + QStringLiteral("/Export_Quick 01.ini"); }
    // Drops the ini cache first, so that the value comes from the file as the export left it. The
    // fallback <fehlt> separates a key that was not written from one written with an empty value.
    QString setting(const QString& file, const QString& section, const QString& key) const {
        inifile::cacheDrop();
        return IniRead(file, section, key, QStringLiteral("<fehlt>"));
    }
    // Runs the Pegasus export into `name` of the data folder.
    void pegasus(const QString& name = QStringLiteral("pegasus.txt")) {
        // The answer has to be queued before the click, because the handler asks for the file name
        // at once. An absolute path, as the fault test passes it, is taken as it is.
        dialogsScript().answerText(name);
        mnuExportPegasusMail_Click();
    }
    QStringList opened;
};

// Expected text needs the encoding of the exported file: in UTF-8 the ü of Müller would take two
// bytes instead of one and the byte comparison would fail.
QByteArray ansi(const QString& text) {
    return cp1252::encode(text);
}

// Five addresses go in and three lines come out: the one without an e-mail and the one whose
// e-mail has no @ are left out. No row is selected, so this export does not depend on the
// selection.
TEST_F(ProgramExport, PegasusColumnsForEachValidAddress) {
    const QString photoBmp = dir() + QStringLiteral("/foto.bmp");
    const QString photoJpg = dir() + QStringLiteral("/foto.jpg");
    const QString photoNone = dir() + QStringLiteral("/foto");
    // One byte of content is enough, since the name decides: the .bmp path and the one without an
    // extension are exported, the .jpg path is not.
    for (const QString& p : {photoBmp, photoJpg, photoNone})
        writeBytes(p, "x");
    IniWrite(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Exportiere Bemerkung"),
             QStringLiteral("1"));
    IniWrite(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Exportiere Bilder"),
             QStringLiteral("1"));
    records({person(QStringLiteral("Hans"), QStringLiteral("Müller"),
                    {{14, QStringLiteral("hans@example.de")},
                     {23, QStringLiteral("17")},
                     {7, QStringLiteral("0201 1")},
                     {8, QStringLiteral("0201 2")},
                     {3, QStringLiteral("Weg 1\r\nHinterhaus")},
                     {4, QStringLiteral("45127")},
                     {5, QStringLiteral("Essen")},
                     {11, QStringLiteral("eins\r\nzwei\r\ndrei")},
                     {26, photoBmp}}),
             person(QStringLiteral("Hans"), QStringLiteral("Müller"),
                    {{10, QStringLiteral("GmbH")}, {14, QStringLiteral("info@example.de")}, {26, photoJpg}}),
             person(QString(), QString(), {{14, QStringLiteral("leer@example.de")}, {26, photoNone}}),
             person(QStringLiteral("Kein"), QStringLiteral("Mail")),
             person(QStringLiteral("Falsch"), QStringLiteral("Mail"),
                    {{14, QStringLiteral("kein-at.example.de")}})});
    pegasus();
    // The columns are name, e-mail, field 23, firm, fields 7 and 8, street, postcode with town,
    // note and picture. Line breaks inside a value become one space, which keeps an address on one
    // line. The firm is also appended to the name, as in the second line. A picture brings a tab
    // of its own: the first and third lines have ten tabs, the .jpg line has nine.
    const QByteArray want = ansi(QStringLiteral("Hans Müller\thans@example.de\t17\t\t0201 1\t0201 2\tWeg 1 "
                                                "Hinterhaus\t45127 Essen\teins zwei drei\t%1\t\r\n"
                                                "Hans Müller GmbH\tinfo@example.de\t\tGmbH\t\t\t\t\t\t\r\n"
                                                "\tleer@example.de\t\t\t\t\t\t\t\t%2\t\r\n")
                                     .arg(photoBmp, photoNone));
    const QByteArray got = readBytes(dir() + QStringLiteral("/pegasus.txt"));
    EXPECT_EQ(got, want) << firstDifference(got, want);
}

TEST_F(ProgramExport, PegasusDefaultsAndTheFirstRunsSettings) {
    records({person(QStringLiteral("Eva"), QString(),
                    {{14, QStringLiteral("eva@example.de")}, {11, QStringLiteral("zwei\r\nZeilen")}})});
    dialogsScript().answerText(QStringLiteral("erste.txt"));
    mnuExportPegasusMail_Click();
    // With notes switched off their column holds a single space instead of the text, and with
    // pictures off the path and its tab are missing, which leaves nine tabs.
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/erste.txt")),
              QByteArray("Eva\teva@example.de\t\t\t\t\t\t\t \t\r\n"));
    const DialogCall& ask = dialogsScript().calls().at(0);
    EXPECT_EQ(ask.kind, QStringLiteral("InputBox"));
    EXPECT_EQ(ask.title, QStringLiteral("Pegasus Mail v4 exportieren"));
    EXPECT_EQ(ask.text, QStringLiteral("Geben Sie bitte eine Exportdatei an."));
    EXPECT_EQ(ask.helpTopic, 4020);
    // Both options were absent before the run; the export stores the default 0 it worked with.
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Exportiere Bemerkung")),
              QStringLiteral("0"));
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Exportiere Bilder")),
              QStringLiteral("0"));
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Bilder")),
              QStringLiteral("<fehlt>"));
    // Exe is stored with an empty value; had it been left out, <fehlt> would come back here.
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Exe")), QString());
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Datei")),
              dir() + QStringLiteral("/erste.txt"));
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Last")),
              QStringLiteral("17.12.2026 14:05:09"));

    // The next run proposes that file and tells how long ago it was written.
    setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(14, 7, 9)); });
    // The clock now stands 120 seconds after the stored Last, told as 2,0 minutes with a decimal
    // comma. Clearing drops the calls of the first run, so the count of one below covers this run
    // alone, and the cancel ends it at the question.
    dialogsScript().clear();
    dialogsScript().cancel();
    mnuExportPegasusMail_Click();
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Geben Sie bitte eine Exportdatei an.\r\n\r\nLetzter Export vor 2,0 Minuten."));
}

TEST_F(ProgramExport, PegasusWithoutValidAddressesWritesAnEmptyFile) {
    records({person(QStringLiteral("Kein"), QStringLiteral("Mail"))});
    pegasus();
    EXPECT_TRUE(QFile::exists(dir() + QStringLiteral("/pegasus.txt")));
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/pegasus.txt")), QByteArray());
    // With no address to write the options stay unset, unlike the run above, which stores 0 for
    // them.
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Allgemein"), QStringLiteral("Exportiere Bemerkung")),
              QStringLiteral("<fehlt>"));
}

TEST_F(ProgramExport, FollowUpProgramRunsOnlyAfterAWrittenFile) {
    const QString marker = dir() + QStringLiteral("/gelaufen");
    const QString script = dir() + QStringLiteral("/danach.sh");
    writeBytes(script, QStringLiteral("#!/bin/sh\necho ok > '%1'\n").arg(marker).toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The path is stored with two leading blanks and the script still has to start, so the export
    // must cope with them.
    IniWrite(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Exe"), QStringLiteral("  ") + script);
    records({person(QStringLiteral("A"), QStringLiteral("B"), {{14, QStringLiteral("a@example.de")}})});

    // A folder where the target goes: the export fails, is told, and nothing follows.
    QDir().mkpath(dir() + QStringLiteral("/blockiert.txt"));
    // The queue is used in order: the name answers the question for the file, vbOK the failure
    // message after it.
    dialogsScript().answerText(QStringLiteral("blockiert.txt"));
    dialogsScript().answer(vbOK);
    mnuExportPegasusMail_Click();
    EXPECT_EQ(dialogsScript().last().text, QStringLiteral("Die Exportdatei »") + dir() +
                                               QStringLiteral("/blockiert.txt« konnte nicht geschrieben "
                                                              "werden.\r\nEs wurde nichts exportiert."));
    // Datei and Last may change only after a written file, or the next run would propose a target
    // and tell an age for an export that did not happen.
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Datei")),
              QStringLiteral("<fehlt>"));
    EXPECT_EQ(setting(pegasusIni(), QStringLiteral("Export"), QStringLiteral("Last")),
              QStringLiteral("<fehlt>"));
    // A missing marker proves something only after a wait, since a script started by mistake needs
    // a moment to write it.
    QTest::qWait(300);
    EXPECT_FALSE(QFile::exists(marker));

    // The same Exe setting now meets a writable target. The script runs apart from the test, so
    // its marker is waited for instead of checked at once.
    pegasus();
    EXPECT_TRUE(waitForFile(marker, 10000));
}

TEST_F(ProgramExport, QuickExportLinesOfTheSelectedAddresses) {
    records({person(QStringLiteral("Hans"), QStringLiteral("Müller")),
             person(QStringLiteral("Eva"), QStringLiteral("Weiß")),
             person(QStringLiteral("Otto"), QStringLiteral("Zwei\r\nZeilen"))},
            {0, 2});
    dialogsScript().answerText(QStringLiteral("quick.txt"));
    mnuExportQuick1_Click();
    // Rows 0 and 2 are selected, so Eva in row 1 is missing. The default mask gives first name and
    // surname with a semicolon between them, and the line break in Otto's surname becomes a space.
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/quick.txt")),
              ansi(QStringLiteral("Hans;Müller\r\nOtto;Zwei Zeilen\r\n")));
    const DialogCall& ask = dialogsScript().calls().at(0);
    EXPECT_EQ(ask.title, QStringLiteral("Quick-Export #01"));
    EXPECT_EQ(setting(quickIni(), QStringLiteral("Export"), QStringLiteral("ExportZeile")),
              QStringLiteral("<fehlt>"))
        << "the default mask is used, not written";
    EXPECT_EQ(setting(quickIni(), QStringLiteral("Export"), QStringLiteral("Exe")), QString());
}

TEST_F(ProgramExport, QuickExportMaskAndDocumentAfterwards) {
    IniWrite(quickIni(), QStringLiteral("Export"), QStringLiteral("ExportZeile"),
             QStringLiteral("{Nachname},{PLZ}"));
    // An Exe value that is a web address goes to the opener and is not run as a program.
    IniWrite(quickIni(), QStringLiteral("Export"), QStringLiteral("Exe"),
             QStringLiteral("https://example.de/"));
    records({person(QStringLiteral("Hans"), QStringLiteral("Müller"), {{4, QStringLiteral("45127")}})});
    // Nothing selected: an empty file, and the document still opens.
    dialogsScript().answerText(QStringLiteral("leer.txt"));
    mnuExportQuick1_Click();
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/leer.txt")), QByteArray());
    // The mask and Exe stay as they are; selecting the row alone turns the empty file into one
    // line.
    addressWindow().Liste().setSelected(0, true);
    dialogsScript().answerText(dir() + QStringLiteral("/voll.txt"));
    mnuExportQuick1_Click();
    EXPECT_EQ(readBytes(dir() + QStringLiteral("/voll.txt")), ansi(QStringLiteral("Müller,45127\r\n")));
    EXPECT_EQ(opened,
              (QStringList{QStringLiteral("https://example.de/"), QStringLiteral("https://example.de/")}));
}

TEST_F(ProgramExport, QuickProgressNeverShowsAHundred) {
    QList<int> shown;
    const std::vector<bool> all(3, true);
    QuickExportLines(QStringLiteral("{Vorname}"), {person("a", "b"), person("c", "d"), person("e", "f")}, all,
                     [&shown](int p) { shown << p; });
    // Three addresses report 0 and 50, and the last call gives 0 where 100 would be expected.
    EXPECT_EQ(shown, (QList<int>{0, 50, 0}));
    shown.clear();
    QuickExportLines(QStringLiteral("{Vorname}"), {person("a", "b")}, {true},
                     [&shown](int p) { shown << p; });
    // A single address makes no progress call at all.
    EXPECT_TRUE(shown.isEmpty());
}

// Under faults the Pegasus file is the old or the new one; a failure is told
// and leaves the settings as they were.
class PegasusUnderFaults : public ProgramExport {
public:
    // The test body is overridden directly, without TEST_F, so that the child role can run this
    // class by its type. The first export runs without faults and gives the old file; Alt and Neu
    // differ, so the bytes show afterwards which export the file came from.
    void TestBody() override {
        const QString target = faults::folder() + QStringLiteral("/pegasus.txt");
        records(
            {person(QStringLiteral("Alt"), QStringLiteral("A"), {{14, QStringLiteral("alt@example.de")}})});
        pegasus(target);
        const QByteArray old = readBytes(target);
        records(
            {person(QStringLiteral("Neu"), QStringLiteral("N"), {{14, QStringLiteral("neu@example.de")}})});
        dialogsScript().clear();
        dialogsScript().answerText(target);
        dialogsScript().answer(vbOK); // for the message a failure brings
        {
            // Faults act only until the end of this block; the reads that judge the result must
            // come after it.
            faults::Armed armed;
            mnuExportPegasusMail_Click();
        }
        const QByteArray got = readBytes(target);
        // A failed run makes two calls, the question for the file and the message; a successful
        // one makes only the first.
        const bool told = dialogsScript().calls().size() == 2u;
        // Success leaves the queued vbOK unused, so the script is emptied for both outcomes.
        dialogsScript().clear();
        if (got == old) {
            EXPECT_TRUE(told) << "the export failed and nobody was told";
        } else {
            EXPECT_EQ(got, QByteArray("Neu N\tneu@example.de\t\t\t\t\t\t\t \t\r\n"));
        }
    }
};
TEST_CHILD_ROLE(PegasusUnderFaults) {
    return testenv::runFixture<PegasusUnderFaults>();
}

TEST(PegasusFaults, ExportFileIsOldOrNew) {
    // The string names the child role registered above, so both have to be renamed together.
    EXPECT_GT(faults::countdown("PegasusUnderFaults", {"all", "EIO", 1}), 0);
}

} // namespace
