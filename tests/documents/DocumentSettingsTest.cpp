// Loading the document dialog (Vorgaben_Setzen) on real folders: sections,
// template folders, target folders, names, the migration of the old name
// keys, the preselected template and the counters' entries.
#include "DocumentFixture.h"
#include "documents/TemplateFileList.h"
#include "platform/Coolbar.h"

#include <QAction>
#include <QComboBox>
#include <QToolButton>

namespace {

// A dialog takes its settings while it loads. The tests therefore write the settings first and
// open a new dialog for each state they want to see.
class DocumentSettingsTest : public DocumentTest {};

TEST_F(DocumentSettingsTest, SettingsAndCounterSections) {
    // `ini` is the whole settings file of a case; the other members are what the dialog must make
    // of it.
    struct Case {
        const char* ini;
        const char* settings;
        const char* counter;
        const char* caption;
        const char* info;
    };
    // The user is Tester, and a `[Tester]` section wins over `[def]` and adds the name to the
    // caption. A DocNummer that names a section sends the counter there: `Firma` leads to 9, and
    // even `0` leads to `[0]` and 3 where that section exists. An empty DocNummer counts as no
    // setting, so the fourth case falls back to `[def]` and shows number 0.
    const Case cases[] = {
        {"[def]\r\nDocNummer=5\r\n", "def", "def", "Dokument erstellen", "Dokument Nr. 5"},
        {"[Tester]\r\nDocNummer=Firma\r\n[Firma]\r\nDocNummer=9\r\n", "Tester", "Firma",
         "Dokument erstellen für Tester", "Dokument Nr. 9"},
        {"[def]\r\nDocNummer=0\r\n[0]\r\nDocNummer=3\r\n", "def", "0", "Dokument erstellen",
         "Dokument Nr. 3"},
        {"[Tester]\r\nDocNummer=\r\n", "def", "def", "Dokument erstellen", "Dokument Nr. 0"},
    };
    templateFile(QStringLiteral("_Brief.rtf"), "x");
    for (const Case& c : cases) {
        settings(QString::fromUtf8(c.ini));
        auto d = dialog();
        EXPECT_EQ(d->SettingsSection, QString::fromUtf8(c.settings)) << c.ini;
        EXPECT_EQ(d->CounterSection, QString::fromUtf8(c.counter)) << c.ini;
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.caption)) << c.ini;
        EXPECT_EQ(d->coolbar->Button(QStringLiteral("bezInfo"))->text(), QString::fromUtf8(c.info)) << c.ini;
    }
}

TEST_F(DocumentSettingsTest, TemplateFolderFallbacks) {
    settings(QStringLiteral("[def]\r\nDocNummer=1\r\n"));
    {
        // No folder holds a template yet. The pointer then stays empty and the list too, rather
        // than pointing at a folder without templates. The inner block closes this dialog before
        // the settings are rewritten.
        auto d = dialog();
        EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("WordVorlagen")), QString());
        EXPECT_EQ(d->DateiQ->ListCount(), 0);
    }
    // The program's own WordPost folder is the fallback while the normal template folder has no
    // template.
    const QString program = testenv::freshDir(QStringLiteral("prg"));
    testFolders.program(program);
    QDir().mkpath(program + QStringLiteral("/WordPost"));
    writeBytes(program + QStringLiteral("/WordPost/_Programm.txt"), "x");
    // Writing the settings anew drops the pointer found before, so the search starts again.
    settings(QStringLiteral("[def]\r\nDocNummer=1\r\n"));
    {
        auto d = dialog();
        EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("WordVorlagen")),
                  program + QStringLiteral("/WordPost/_*.*"));
        EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Programm.txt"));
    }
    templateFile(QStringLiteral("_Brief.RTF"), "x");
    // The pattern `_*.*` leaves this file out because it lacks the leading underscore.
    templateFile(QStringLiteral("Kein Muster.rtf"), "x");
    settings(QStringLiteral("[def]\r\nDocNummer=1\r\n"));
    auto d = dialog();
    // Both folders now hold a template, and the normal one takes precedence over the program's.
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("WordVorlagen")),
              templates + QStringLiteral("/_*.*"));
    EXPECT_EQ(d->DateiQ->ListCount(), 1);
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Brief.RTF"));
    // The target folder defaults to the template folder and is written.
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocOrdner")), templates + u'/');
}

TEST_F(DocumentSettingsTest, TargetFoldersNameAndPreselection) {
    templateFile(QStringLiteral("_Brief.rtf"), "x");
    templateFile(QStringLiteral("_eMail an eBay Kunde.txe"), "x");
    templateFile(QStringLiteral("_eMail eBay Ende der Auktion.txe"), "x");
    templateFile(QStringLiteral("_Rechnung.rtf"), "x");
    // Suche_00 and Suche_07 add the folders of their masks to the target list. The lower-case
    // `_rechnung.rtf` differs from the file's name in its first letter alone.
    settings(QStringLiteral("[def]\r\nDocNummer=42\r\nDocOrdner=") + targets +
             QStringLiteral("\r\nSuche_00=") + dir() + QStringLiteral("/Archiv/*.*\r\nSuche_07=") + targets +
             QStringLiteral("/*{Index5}*\r\nVorlagenLast=_rechnung.rtf\r\n"));
    {
        auto d = dialog();
        QStringList folders;
        for (int i = 0; i < d->OrdnerZ->count(); ++i)
            folders << d->OrdnerZ->itemText(i);
        // DocOrdner comes first, then the mask folders in the order of their numbers. Duplicates
        // are kept, so the target folder appears twice.
        EXPECT_EQ(folders, (QStringList{targets, dir() + QStringLiteral("/Archiv"), targets}));
        EXPECT_EQ(d->OrdnerZ->currentText(), targets);
        // The year, the counter padded to five digits and the record's data are filled in at once.
        // `{VorlagenName3}` is still in the text field as a placeholder.
        EXPECT_EQ(d->txtDatei->Text(), QStringLiteral("2026_00042_Otto Müller (#00123) {VorlagenName3}"));
        // VorlagenLast counts only in its own letter case.
        EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Brief.rtf"));
        EXPECT_TRUE(d->mnuSetupAdrSymb->isChecked());
    }
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("VorlagenLast"),
             QStringLiteral("_Rechnung.rtf"));
    // Without this entry the menu item was ticked above; the value 0 unticks it.
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("Minimieren"), QStringLiteral("0"));
    {
        auto d = dialog();
        EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_Rechnung.rtf"));
        EXPECT_FALSE(d->mnuSetupAdrSymb->isChecked());
    }
    // The hint wins over VorlagenLast, which still names the invoice. Each `*` bridges the text
    // between two words, and `_eMail an eBay Kunde.txe` drops out because it has neither `Ende`
    // nor `Auktion`.
    DocTemplateHint = QStringLiteral("eMail*eBay*Ende*Auktion");
    auto d = dialog();
    EXPECT_EQ(d->DateiQ->FileName(), QStringLiteral("_eMail eBay Ende der Auktion.txe"));
}

TEST_F(DocumentSettingsTest, RecordDataStaysLiteralInTheName) {
    templateFile(QStringLiteral("_Brief.rtf"), "x");
    settings(QStringLiteral("[def]\r\nDocNummer=1\r\nDocName={Nachname}_{Nr:0}_\r\n"));
    addresses({{QStringLiteral("{iniread,,Allgemein,User}"), QString(), QStringLiteral("1")}});
    auto d = dialog();
    // The surname is inserted as plain text and not expanded again. `{Nr:0}` gives the number
    // without padding, and the underscore left over at the end of the name is cut off.
    EXPECT_EQ(d->txtDatei->Text(), QStringLiteral("{iniread,,Allgemein,User}_1"));
}

TEST_F(DocumentSettingsTest, OldNameKeysMigrateOnce) {
    templateFile(QStringLiteral("_Brief.rtf"), "x");
    writeBytes(TemplatesIniPath, readBytes(testenv::fixture(QStringLiteral("documents/migrate-before.ini"))));
    // The file was written past the ini layer, so its cache has to go before the dialog reads the
    // settings.
    inifile::cacheDrop();
    {
        auto d = dialog();
        EXPECT_EQ(d->txtDatei->Text(), QStringLiteral("Brief_007_2026"));
    }
    inifile::cacheDrop();
    // The golden file names the test's folder "<dir>".
    const QByteArray after = readBytes(testenv::fixture(QStringLiteral("documents/migrate-after.ini")))
                                 .replace("<dir>", dir().toUtf8());
    // Whole files are compared, so the order of keys, the blanks and the line ends count as well
    // as the values.
    EXPECT_EQ(readBytes(TemplatesIniPath), after);
    auto again = dialog();
    // The second load finds nothing left to migrate and must not change a byte.
    EXPECT_EQ(readBytes(TemplatesIniPath), after);
}

TEST_F(DocumentSettingsTest, CounterEntries) {
    // Entry 0 is the document number and entry 2 belongs to section `Bedingter Zähler 02`.
    settings(QStringLiteral("[def]\r\nDocNummer=12\r\n[Bedingter Zähler 02]\r\nBedingung=rechnung|mahnung\r\n"
                            "Zähler=5\r\n"));
    auto d = dialog();
    // Menu entries pad the counter to six digits, so 12 becomes 000012. The `&` marks the access
    // key.
    EXPECT_EQ(d->mnuCounter[0]->text(), QStringLiteral("Dokument-&Nr / 000012"));
    EXPECT_EQ(d->mnuCounter[2]->text(), QStringLiteral("Bedingter Zähler &2  rechnung|mahnung / 000005"));
    EXPECT_TRUE(d->mnuCounter[2]->isVisible());
    // There is no section for counter 01, so its entry stays hidden.
    EXPECT_FALSE(d->mnuCounter[1]->isVisible());
}

TEST_F(DocumentSettingsTest, AdressParaSetWritesTheTransferForm) {
    settings(QStringLiteral("[def]\r\nDocNummer=1\r\n"));
    auto d = dialog();
    d->AdressParaSet(QStringLiteral("DokNr"), QStringLiteral("7"));
    d->AdressParaSet(QStringLiteral("Zeilen"), QStringLiteral("a\r\nb"));
    // Dropping the cache makes the reads below come from the file, the form in which other readers
    // meet it.
    inifile::cacheDrop();
    // The number is stored with a no-break space behind it, which anyone comparing the raw value
    // has to allow for.
    EXPECT_EQ(IniRead(transfer, QStringLiteral("ZuletztBez"), QStringLiteral("DokNr")),
              QStringLiteral("7") + QChar(0xA0));
    // An ini value takes up one line, so the line break is stored as the code `^p`. OfficeXmlFill
    // turns that code back into a break.
    EXPECT_EQ(IniRead(transfer, QStringLiteral("ZuletztBez"), QStringLiteral("Zeilen")),
              QStringLiteral("a^pb"));
}

} // namespace
