/*
 * Saves the export dialog's settings as schema files, loads them back, and checks what the user is
 * told when a file is foreign or cannot be written. The tests call the dialog's menu handlers
 * directly, so the answers to its file dialogs and messages must be queued before each call, in
 * the order they appear. The classes with a TestBody of their own run as child roles, where system
 * calls fail while a faults::Armed object lives; the TEST beside each one starts it by name. These
 * cover the export file too, which must hold either its old or its new content.
 */
#include "GeneralExportFixture.h"

#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/TristateBoxes.h"

#include <QDir>

namespace {

// Expects bare \n in the text: a \r\n passed in would come out as \r\r\n.
QString crlf(const char* text) {
    return QString::fromUtf8(text).replace(u'\n', QStringLiteral("\r\n"));
}

class GeneralExportSchema : public GeneralExportTest {
protected:
    // Settings of every kind, the templates over several lines.
    void fillIn(expAllgemein& f) {
        f.befFelder_Click(0);
        choose(1);
        choose(2);
        choose(11);
        f.txtSep->setEditText(QStringLiteral(";"));
        f.txtUmfeld->setEditText(QStringLiteral("\""));
        f.txtFilter->setEditText(QStringLiteral("@"));
        // Index 17 is "2 W": the weeks start at 16, after the "-" at 15. The round trip checks
        // that text.
        f.txtAlter->setCurrentIndex(17);
        f.chkVokale->setChecked(true);
        // The grey state is the third value of this box and is stored as DoCrLf=2, so the round
        // trip covers more than on and off.
        f.chkDoCrLf->setCheckState(Qt::PartiallyChecked);
        f.txtBem->setText(QStringLiteral("Probe für Köln"));
        f.txtExpFile->setText(QStringLiteral("/daten/export/Kunden.txt"));
        // The delayed rebuild of the templates is run by hand before they are edited. Left
        // pending, it could later replace the texts set below with generated ones.
        f.TimerExportData_Timer();
        // Puts a line in front of the generated header, so the saved block has several lines. The
        // € also checks the encoding, as its cp1252 byte differs from its Unicode value.
        f.setTemplateText(0, crlf("Kunden €\n") + f.templateText(0));
        f.setTemplateText(2, crlf("Ende\n\nder Liste"));
    }
    void save(expAllgemein& f, const QString& path) {
        // The handler asks for the file name itself, so the answer has to be waiting before it is
        // called.
        dialogsScript().answerText(path);
        f.mnuSchemaSpeichern_Click();
    }
    void load(expAllgemein& f, const QString& path) {
        dialogsScript().answerText(path);
        f.SchemaLaden_Click();
    }
    static void expectSame(const ExportSchema& got, const ExportSchema& want) {
        // Compares the written form, so a failure shows readable settings. A setting that
        // ExportSchemaText leaves out would not be compared.
        EXPECT_EQ(ExportSchemaText(got), ExportSchemaText(want));
    }
};

TEST_F(GeneralExportSchema, SaveGivesTheGoldenFileAndLoadsBackUnchanged) {
    expAllgemein& f = open(fixtureRecords());
    fillIn(f);
    const QString path = dir() + QStringLiteral("/Kunden.exp");
    save(f, path);
    const QByteArray got = readBytes(path);
    // With the variable set, the bytes are also written to the folder it names, for a new golden
    // file. The comparison with the present fixture still runs.
    if (qEnvironmentVariableIsSet("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT"))
        writeBytes(qEnvironmentVariable("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT") + QStringLiteral("/Kunden.exp"),
                   got);
    const QByteArray want = readBytes(testenv::fixture(QStringLiteral("exchange/general/Kunden.exp")));
    EXPECT_EQ(got, want) << firstDifference(got, want);
    const DialogCall& call = dialogsScript().calls().front();
    EXPECT_EQ(call.kind, QStringLiteral("SaveFile"));
    EXPECT_EQ(call.title, QStringLiteral("Export-Schema speichern"));
    EXPECT_TRUE(call.askReplace);
    EXPECT_EQ(f.schemaPath(), path);
    // Copied now because the next open() replaces the form and destroys this dialog, which leaves
    // f dangling.
    const ExportSchema saved = f.schema();

    // A fresh dialog brings it back.
    dialogsScript().clear();
    expAllgemein& fresh = open(fixtureRecords());
    load(fresh, path);
    EXPECT_EQ(dialogsScript().calls().size(), 1u) << "no message";
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Export-Schema laden"));
    EXPECT_EQ(dialogsScript().last().text, DataFolder() + QStringLiteral("|Standard.exp"));
    expectSame(fresh.schema(), saved);
    // A timer still running after the load would rebuild the templates and overwrite those from
    // the file.
    EXPECT_FALSE(fresh.TimerExportData->isActive()) << "the loaded templates stay";
    EXPECT_EQ(fresh.chkDoCrLf->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(fresh.txtAlter->currentText(), QStringLiteral("2 W"));
    // The empty line inside the block must survive; it does not end the template.
    EXPECT_EQ(fresh.templateText(2), crlf("Ende\n\nder Liste"));
}

TEST_F(GeneralExportSchema, HandWrittenSchemasLoad) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const expAllgemein&)> check;
    };
    const QString standardFile = TempFolder() + QStringLiteral("/Korvins-Verzalen Export.txt");
    // The first case shows that section and key names match in any case and that a template block
    // ends at the next section or the end of the file, without its last line break. The last case
    // has a number too large for a double, which must fall back to index 0 like other unusable
    // ages.
    const Case cases[] = {
        {"blocks without end lines, keys in other case",
         "[allgemein]\nschemaid=7\nFeld-Trennzeichen=,\nalter=3\nselbstl2vokale=1\n[FELDAUSWAHL]\nnachname="
         "0\n"
         "Ort=ja\nGeburtstag=1\n[KopfZeile]\nKopf 1\nKopf 2\n[DatenZeile]\n{Ort}\n[FußZeile]\nFuß\n",
         [](const expAllgemein& f) {
             EXPECT_EQ(f.templateText(0), QStringLiteral("Kopf 1\r\nKopf 2"));
             EXPECT_EQ(f.templateText(1), QStringLiteral("{Ort}"));
             EXPECT_EQ(f.templateText(2), QStringLiteral("Fuß"));
             EXPECT_EQ(f.txtSep->currentText(), QStringLiteral(","));
             EXPECT_EQ(f.txtAlter->currentIndex(), 3);
             EXPECT_TRUE(f.chkVokale->isChecked());
             const std::vector<int> chosen = f.chosenFields();
             EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 1), 0);
             // Only 0 and 1 change a field here: 0 takes field 1 out and 1 adds field 20, while
             // "ja" leaves field 5 as the new dialog had it.
             EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 5), 1) << "\"ja\" leaves it";
             EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 20), 1);
         }},
        {"only the schema id", "[Allgemein]\nSchemaID=x\n",
         [&](const expAllgemein& f) {
             // Settings missing from the file go back to their defaults and missing templates
             // become empty. The field choice differs: without keys, the 14 standard fields remain
             // chosen.
             EXPECT_EQ(f.txtExpFile->text(), standardFile);
             EXPECT_EQ(f.txtSep->currentText(), QStringLiteral("{Tab}"));
             EXPECT_EQ(f.txtUmfeld->currentText(), QString());
             EXPECT_EQ(f.txtAlter->currentIndex(), 0);
             EXPECT_EQ(f.txtFilter->currentText(), QString());
             EXPECT_EQ(f.txtBem->text(), QString());
             EXPECT_FALSE(f.chkVokale->isChecked());
             EXPECT_EQ(f.chosenFields().size(), 14u) << "the field choice stays";
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(f.templateText(i), QString()) << i;
         }},
        {"other captions, bad numbers",
         "[Allgemein]\nSchemaID=1\nAlter=46\nDoCrLf=3\nFilter=\"  x  "
         "\"\nBemerkung=**\n[Feldauswahl]\nName=0\n"
         "Vorname=0\n",
         [](const expAllgemein& f) {
             // The last valid index is 45, so 46 falls back to 0. DoCrLf=3 lies beyond the box's
             // states 0 to 2 and leaves it unticked.
             EXPECT_EQ(f.txtAlter->currentIndex(), 0);
             EXPECT_FALSE(f.chkDoCrLf->isChecked());
             // The quotes around the value are dropped, but they keep the blanks inside them.
             EXPECT_EQ(f.txtFilter->currentText(), QStringLiteral("  x  "));
             // In a stored remark ** stands for a line break.
             EXPECT_EQ(f.txtBem->text(), QStringLiteral("\r\n"));
             const std::vector<int> chosen = f.chosenFields();
             // Keys are matched by caption: "Name" is not the caption of field 1, so its 0 has no
             // effect, whereas "Vorname" does switch field 2 off.
             EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 1), 1) << "no key for Nachname";
             EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 2), 0);
         }},
        {"an age beyond any number", "[Allgemein]\nSchemaID=1\nAlter=1e999\n",
         [](const expAllgemein& f) { EXPECT_EQ(f.txtAlter->currentIndex(), 0); }},
    };
    for (const Case& c : cases) {
        const QString path = dir() + QStringLiteral("/hand.exp");
        writeBytes(path, cp1252::encode(crlf(c.file)));
        // Clearing the script makes the count below cover this load alone: one call is the file
        // dialog, a second would be a message. The new dialog opened next keeps settings of the
        // previous case out.
        dialogsScript().clear();
        expAllgemein& f = open(fixtureRecords());
        load(f, path);
        EXPECT_EQ(dialogsScript().calls().size(), 1u) << c.name;
        SCOPED_TRACE(c.name);
        c.check(f);
    }
}

TEST_F(GeneralExportSchema, SeparatorOfOneBlankComesBack) {
    expAllgemein& f = open(fixtureRecords());
    f.txtSep->setEditText(QStringLiteral(" "));
    f.txtBem->setText(QStringLiteral(" vorn und hinten "));
    const QString path = dir() + QStringLiteral("/blank.exp");
    save(f, path);
    const QString text = cp1252::decode(readBytes(path));
    // A lone blank is written in quotes, so that reading the line back can tell it from an empty
    // value.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nFeld-Trennzeichen=\" \"\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nFilter=\r\n"))) << "other values stay unquoted";
    expAllgemein& fresh = open(fixtureRecords());
    load(fresh, path);
    EXPECT_EQ(fresh.txtSep->currentText(), QStringLiteral(" "));
    EXPECT_EQ(fresh.txtBem->text(), QStringLiteral(" vorn und hinten "));
}

TEST_F(GeneralExportSchema, FileWithoutSchemaIdIsRefused) {
    expAllgemein& f = open(fixtureRecords());
    const QString path = dir() + QStringLiteral("/fremd.exp");
    // The sections look like a schema's; only the SchemaID key is missing, and that alone must
    // make the load refuse the file.
    writeBytes(path, "[Allgemein]\r\nFilter=@\r\n[Kopfzeile]\r\nx\r\n");
    const ExportSchema before = f.schema();
    dialogsScript().answerText(path);
    // Second answer, for the message that follows the file dialog.
    dialogsScript().answer(vbOK);
    f.SchemaLaden_Click();
    ASSERT_EQ(dialogsScript().calls().size(), 2u);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Datei »") + path +
                  QStringLiteral("« ist kein gültiges Korvins-Verzalen Export-Schema."));
    EXPECT_EQ(dialogsScript().last().style, vbExclamation);
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Allgemeiner Export"));
    expectSame(f.schema(), before);
    // The chosen path is remembered although the file was refused; only the settings stay as they
    // were.
    EXPECT_EQ(f.schemaPath(), path);
}

TEST_F(GeneralExportSchema, SaveThatCannotBeWrittenIsNamed) {
    expAllgemein& f = open(fixtureRecords());
    // The folder "fehlt" is not created, so the file cannot be opened for writing.
    const QString path = dir() + QStringLiteral("/fehlt/Kunden.exp");
    dialogsScript().answerText(path);
    dialogsScript().answer(vbOK);
    f.mnuSchemaSpeichern_Click();
    ASSERT_EQ(dialogsScript().calls().size(), 2u);
    EXPECT_EQ(dialogsScript().last().text, QStringLiteral("Das Export-Schema »") + path +
                                               QStringLiteral("« konnte nicht gespeichert werden."));
    EXPECT_FALSE(QFile::exists(path));
}

// A folder without write access, as root too: every open for writing and
// every rename below it is refused.
class SchemaIntoReadOnlyFolder : public GeneralExportSchema {
public:
    // Written as a TestBody instead of a TEST_F so that the child role below can run the class by
    // its type.
    void TestBody() override {
        expAllgemein& f = open(fixtureRecords());
        const QString path = faults::folder() + QStringLiteral("/Kunden.exp");
        dialogsScript().answerText(path);
        dialogsScript().answer(vbOK);
        {
            // The inner block limits the failing calls to the save itself: the dialog is opened
            // before it and the checks run after it.
            faults::Armed armed;
            f.mnuSchemaSpeichern_Click();
        }
        ASSERT_EQ(dialogsScript().calls().size(), 2u);
        EXPECT_EQ(dialogsScript().last().text, QStringLiteral("Das Export-Schema »") + path +
                                                   QStringLiteral("« konnte nicht gespeichert werden."));
        EXPECT_FALSE(QFile::exists(path));
    }
};
// The role's name has to match the string given to faults::run, which selects what the child
// process runs.
TEST_CHILD_ROLE(SchemaIntoReadOnlyFolder) {
    return testenv::runFixture<SchemaIntoReadOnlyFolder>();
}

TEST(GeneralExportSchemaFaults, SaveIntoAReadOnlyFolderGivesTheMessage) {
    // Starts as false, so a child that never reports success fails the test.
    bool passed = false;
    EXPECT_FALSE(faults::run("SchemaIntoReadOnlyFolder", {"open,rename", "EACCES", 0}, 1, &passed).isEmpty());
    EXPECT_TRUE(passed);
}

// The schema file holds its old or its new bytes whatever call fails, and
// when old the user was told.
class SchemaUnderFaults : public GeneralExportSchema {
public:
    void TestBody() override {
        expAllgemein& f = open(fixtureRecords());
        const QString path = faults::folder() + QStringLiteral("/Kunden.exp");
        // This first save, with the standard settings, gives the old file. fillIn then changes the
        // settings, so the old and new bytes differ and the check below can tell which of them is
        // on disk.
        save(f, path);
        const QByteArray old = readBytes(path);
        ASSERT_FALSE(old.isEmpty());
        fillIn(f);
        const QByteArray fresh = cp1252::encode(ExportSchemaText(f.schema()));
        dialogsScript().clear();
        dialogsScript().answerText(path);
        // Needed only if the save fails and shows its message. After a successful save the answer
        // is left over, and the clear at the end removes it.
        dialogsScript().answer(vbOK);
        {
            faults::Armed armed;
            f.mnuSchemaSpeichern_Click();
        }
        const QByteArray got = readBytes(path);
        if (got == old) {
            ASSERT_EQ(dialogsScript().calls().size(), 2u) << "the save failed and nobody was told";
            EXPECT_TRUE(
                dialogsScript().last().text.endsWith(QStringLiteral("konnte nicht gespeichert werden.")));
        } else {
            // Anything but the old bytes must be the complete new text, so a half-written or empty
            // file fails here.
            EXPECT_EQ(got, fresh);
        }
        dialogsScript().clear();
    }
};
TEST_CHILD_ROLE(SchemaUnderFaults) {
    return testenv::runFixture<SchemaUnderFaults>();
}

TEST(GeneralExportSchemaFaults, SchemaFileIsOldOrNew) {
    // Runs the role above with EIO as the error for the calls made while armed.
    EXPECT_GT(faults::countdown("SchemaUnderFaults", {"all", "EIO", 1}), 0);
}

// The export file likewise; the error dialog tells of a failure.
class ExportUnderFaults : public GeneralExportTest {
public:
    void TestBody() override {
        expAllgemein& f = open(fixtureRecords());
        const QString path = faults::folder() + QStringLiteral("/Export.txt");
        // Recognisable old content: finding it afterwards means that the export did not replace
        // the file.
        writeBytes(path, "alte Ausgabe\r\n");
        const QByteArray old = readBytes(path);
        f.txtExpFile->setText(path);
        int errors = 0;
        // Counts the errors through the comma operator and then returns 5 as the handler's answer.
        // It holds a reference to the local counter, so it must be removed before this function
        // returns.
        setErrorHandler([&](const VbError&, const QString&) { return ++errors, 5; });
        // The first answer is for the dialog shown before anything is written, which is why a
        // failed export has one call. The second is for the question at the end, reached only on
        // success.
        dialogsScript().answer(vbOK);
        dialogsScript().answer(vbNo);
        {
            faults::Armed armed;
            f.mnuExportieren_Click();
        }
        setErrorHandler({});
        const QByteArray got = readBytes(path);
        if (got == old) {
            EXPECT_GT(errors, 0) << "the export failed and nobody was told";
            EXPECT_EQ(dialogsScript().calls().size(), 1u) << "no message that it was exported";
        } else {
            // A replaced file must come with no reported error, all 7 lines and the closing
            // message for 5 records; a new but shortened file fails the line count.
            EXPECT_EQ(errors, 0);
            EXPECT_EQ(textfile::readLines(path).size(), 7);
            EXPECT_TRUE(dialogsScript().last().text.startsWith(QStringLiteral("5 Daten wurden")));
        }
        dialogsScript().clear();
    }
};
TEST_CHILD_ROLE(ExportUnderFaults) {
    return testenv::runFixture<ExportUnderFaults>();
}

TEST(GeneralExportFaults, ExportFileIsOldOrNew) {
    EXPECT_GT(faults::countdown("ExportUnderFaults", {"all", "EIO", 1}), 0);
}

} // namespace

// A schema's grey box stays grey until the user clicks it: then it is ticked
// and saved as ticked.
TEST_F(GeneralExportSchema, AGreyBoxOfASchemaBecomesTickedByOneClick) {
    const QString golden = testenv::fixture(QStringLiteral("exchange/general/Kunden.exp"));
    expAllgemein& f = open(fixtureRecords());
    load(f, golden);
    EXPECT_EQ(f.chkDoCrLf->Value(), 2);
    EXPECT_EQ(tristate::boxesClickedFromEachState(f), (std::vector<QCheckBox*>{f.chkVokale, f.chkDoCrLf}));
    // The helper has clicked through the boxes, so this makes sure that the box is grey again. The
    // single click below has to start from grey to show that it leads to ticked.
    EXPECT_EQ(f.chkDoCrLf->Value(), 2);
    QTest::mouseClick(f.chkDoCrLf, Qt::LeftButton);
    const QString path = dir() + QStringLiteral("/Kunden.exp");
    save(f, path);
    // The expected file is the golden one with just this value changed, so the click must not
    // disturb any other setting. An empty difference means equal bytes.
    EXPECT_EQ(firstDifference(readBytes(path), readBytes(golden).replace("DoCrLf=2", "DoCrLf=1")), "");
}
