/*
 * Drives the general export form through its own slots and checks the templates, the dialogs and
 * the written bytes. A test opens the form on a set of records, changes fields or settings, and
 * exports into a folder of the test. Changing the fields or the separator just starts a timer, so
 * the tests call its slot themselves to rebuild templates 0 (header) and 1 (data line); template 2
 * is the footer. Dialog answers are queued before the click that opens the dialogs, and the
 * recorded calls are examined afterwards.
 */
#include "GeneralExportFixture.h"

#include "platform/StepRunner.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

namespace {

// The placeholder as it stands in the templates. The written file has a real tab in its place, so
// tests that read the output pass "\t" to standardColumns() instead.
const QString kTab = QStringLiteral("{Tab}");

QString goldenPath(const char* name) {
    return testenv::fixture(QStringLiteral("exchange/general/") + QString::fromUtf8(name));
}

// Compares the written file with the golden one; with
// VERZALEN_GENERAL_EXPORT_GOLDEN_OUT set, leaves what was written there.
void expectGolden(const QString& written, const char* golden) {
    const QByteArray got = readBytes(written);
    // The output is left before the golden file is read, so it is there even when a check below
    // fails.
    if (qEnvironmentVariableIsSet("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT"))
        writeBytes(qEnvironmentVariable("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT") + u'/' +
                       QString::fromUtf8(golden),
                   got);
    const QByteArray want = readBytes(goldenPath(golden));
    // An empty golden file would match an empty export, so it counts as a failure. ASSERT leaves
    // just this helper; the calling test goes on with its own checks.
    ASSERT_FALSE(want.isEmpty()) << golden;
    EXPECT_EQ(got, want) << firstDifference(got, want);
}

TEST_F(GeneralExportTest, TemplatesAfterLoadingThenExportAsTheGoldenFile) {
    expAllgemein& f = open(fixtureRecords());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Allgemeiner Export"));
    EXPECT_EQ(f.templateText(0), standardColumns(kTab, false));
    EXPECT_EQ(f.templateText(1), standardColumns(kTab, true));
    EXPECT_EQ(f.templateText(2), QString());
    EXPECT_EQ(f.txtExpFile->text(), TempFolder() + QStringLiteral("/Korvins-Verzalen Export.txt"));
    EXPECT_EQ(f.txtAlter->count(), 46);
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Nicht älter als"));
    EXPECT_FALSE(f.TimerExportData->isActive());

    // The remarks too, each column in double quotes, the template's "&" in the header.
    choose(11);
    f.txtUmfeld->setEditText(QStringLiteral("\""));
    // Both changes above leave the rebuild to the timer. Calling its slot directly does the work
    // at once, without waiting in an event loop.
    EXPECT_TRUE(f.TimerExportData->isActive());
    f.TimerExportData_Timer();
    EXPECT_TRUE(f.templateText(1).startsWith(QStringLiteral("\"{Nachname}\"{Tab}\"{Vorname}\"{Tab}")));
    // The extra line goes in front of the generated captions, so the header now takes two lines of
    // the file.
    f.setTemplateText(0, QStringLiteral("Export & Probe^t{Tab}vom {tt.mm.jjjj}\r\n") + f.templateText(0));
    f.setTemplateText(2, QStringLiteral("Ende^tder Liste"));

    const QString target = dir() + QStringLiteral("/Export.txt");
    exportTo(target);
    expectGolden(target, "Export.txt");
    EXPECT_EQ(f.bezProgress->text(), QStringLiteral("Daten sind exportiert..."));
    // One dialog in all: the target is new, so no overwrite question comes before the one about
    // the clipboard.
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("5 Daten wurden in die Datei '") + target +
                  QStringLiteral("' exportiert.\r\n\r\nSollen die Daten zusätzlich in die Zwischenablage "
                                 "kopiert werden?"));
    EXPECT_EQ(dialogsScript().last().style, vbYesNo | vbQuestion | vbDefaultButton2);
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Allgemeiner Export"));
    // The controls are given back, the menus too (one address selected: chkSel stays off).
    for (QWidget* w : f.findChildren<QWidget*>())
        EXPECT_EQ(w->isEnabled(), w != f.chkSel) << w->metaObject()->className();
    for (QAction* a : f.findChildren<QAction*>())
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(f.running());
}

// One marked address leaves the box disabled, three of eight enable it unticked, six of eight also
// tick it.
TEST_F(GeneralExportTest, SelectedOnlyByTheNumberOfSelectedAddresses) {
    struct Case {
        QList<int> marked;
        bool enabled;
        bool ticked;
    };
    QStringList many;
    for (int i = 0; i < 8; ++i)
        many << person(QStringLiteral("V%1").arg(i), QStringLiteral("N%1").arg(i));
    for (const Case& c :
         {Case{{4}, false, false}, Case{{1, 3, 6}, true, false}, Case{{0, 1, 2, 3, 4, 5}, true, true}}) {
        expAllgemein& f = open(many, c.marked);
        EXPECT_EQ(f.chkSel->isEnabled(), c.enabled) << c.marked.size();
        EXPECT_EQ(f.chkSel->isChecked(), c.ticked) << c.marked.size();
        // setChecked() works on a disabled box too, so the round with one marked address also runs
        // with the tick set and has to write that address alone.
        f.chkSel->setChecked(true);
        // With just the first name in the data line a record becomes one short line: address 4
        // gives "V4". The header template is left alone, so the first line still has the standard
        // captions.
        f.setTemplateText(1, QStringLiteral("{Vorname}"));
        const QString target = dir() + QStringLiteral("/sel.txt");
        // The rounds share one file name; a file left by the round before would bring up the
        // overwrite question.
        QFile::remove(target);
        exportTo(target);
        QStringList want;
        for (int i : c.marked)
            want << QStringLiteral("V%1").arg(i);
        EXPECT_EQ(textfile::readLines(target),
                  QStringList{standardColumns(QStringLiteral("\t"), false)} + want)
            << c.marked.size();
    }
}

TEST_F(GeneralExportTest, StandardFileLandsInTheTempFolderAsItIsSpelled) {
    const QString temp = dir() + QStringLiteral("/tmp Ordner/kleine schrift");
    QDir().mkpath(temp);
    // The folder has to be redirected before the form opens, because the form already shows the
    // path built from it when open() returns.
    testFolders.temp(temp);
    expAllgemein& f = open(fixtureRecords());
    const QString target = temp + QStringLiteral("/Korvins-Verzalen Export.txt");
    EXPECT_EQ(f.txtExpFile->text(), target);
    dialogsScript().answer(vbNo);
    f.befOk_Click();
    // The footer template is empty after loading and adds no line, hence 1 + 5 + 1 = 7.
    EXPECT_EQ(textfile::readLines(target).size(), 1 + 5 + 1) << "a header, five records, one split by '$13'";
    EXPECT_EQ(f.schemaPath(), DataFolder() + QStringLiteral("/Standard.exp"));
}

TEST_F(GeneralExportTest, OverwriteQuestionCancelLeavesTheOldFile) {
    expAllgemein& f = open(fixtureRecords());
    const QString target = dir() + QStringLiteral("/alt.txt");
    writeBytes(target, "alter Inhalt\r\n");
    f.txtExpFile->setText(target);
    dialogsScript().answer(vbCancel);
    f.mnuExportieren_Click();
    EXPECT_EQ(readBytes(target), QByteArray("alter Inhalt\r\n"));
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Datei »") + target +
                  QStringLiteral("« existiert bereits. Soll sie überschrieben werden?"));
    EXPECT_EQ(dialogsScript().last().style, vbOKCancel | vbQuestion);
    // No progress text: the run stopped at the question, before anything was exported.
    EXPECT_TRUE(f.bezProgress->text().isEmpty());

    // The overwrite question comes before the clipboard question, so its answer is queued ahead of
    // exportTo().
    dialogsScript().answer(vbOK);
    exportTo(target);
    // Seven lines are the new export alone. Appended to the old content it would have made eight.
    EXPECT_EQ(textfile::readLines(target).size(), 7);
}

TEST_F(GeneralExportTest, CopyToTheClipboardIsTheWholeFile) {
    expAllgemein& f = open(fixtureRecords());
    // A known text beforehand, so that a copy that does not take place shows up as "vorher".
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    const QString target = dir() + QStringLiteral("/clip.txt");
    exportTo(target, vbYes);
    // The file is in Windows-1252 and the clipboard text is Unicode, so the bytes are decoded
    // before comparing.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), cp1252::decode(readBytes(target)));
    // Rules out that both sides are empty, which the comparison above would accept.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("Müller\tHans\t")));
    (void)f;
}

TEST_F(GeneralExportTest, OutputFileThatCannotBeMadeGoesToTheErrorDialogAtStepSix) {
    expAllgemein& f = open(fixtureRecords());
    f.setTemplateText(2, QStringLiteral("Ende"));
    QList<int> steps;
    setErrorHandler([&](const VbError& e, const QString& context) {
        EXPECT_EQ(context, QStringLiteral("Es ist ein Fehler beim allgemeinen Export aufgetreten."));
        steps << e.line();
        // The count already includes the current error: the calls at steps 6 and 7 get 5, the one
        // at step 9 gets 2 and ends the run.
        return steps.size() < 3 ? 5 : 2; // carry on twice, then leave
    });
    // The folder "fehlt" is not created, so the output file cannot be opened.
    const QString target = dir() + QStringLiteral("/fehlt/Export.txt");
    f.txtExpFile->setText(target);
    f.mnuExportieren_Click();
    // The handler holds references to locals of this test and has to go before they do.
    setErrorHandler({});
    EXPECT_EQ(steps, (QList<int>{6, 7, 9}));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(dialogsScript().calls().empty()) << "no message that it was exported";
    // Leaving through the error path must give the controls back just as a finished run does.
    EXPECT_TRUE(f.befOk->isEnabled());
    EXPECT_TRUE(f.txt[1]->isEnabled());
}

TEST_F(GeneralExportTest, PreviewOfATemplateTakesTheAddressAsData) {
    expAllgemein& f = open(fixtureRecords());
    addressWindow().Liste().setListIndex(2);
    // Values put in for placeholders are not expanded again: this record's surname looks like an
    // iniread placeholder, its first name like an environment variable and its Zusatz like {Tab},
    // and all three come out letter for letter. {Nichts} yields nothing, and the quotes stay.
    f.setTemplateText(1, QStringLiteral("{Nachname}|{Vorname}|{Zusatz}|{Nichts}\"x\""));
    dialogsScript().answer(vbOK);
    f.bez_Click(1);
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("{iniread,,Verzalen,User,geheim}|%PATH%|{Tab}|\"x\""));
    EXPECT_EQ(dialogsScript().last().title, QStringLiteral("Datenzeile - Vorschau"));
    EXPECT_EQ(dialogsScript().last().style, vbInformation);
}

TEST_F(GeneralExportTest, FieldButtonsAndTheDelayedRebuild) {
    expAllgemein& f = open(fixtureRecords());
    f.befFelder_Click(1);
    EXPECT_EQ(f.chosenFields().size(), 36u);
    f.befFelder_Click(3);
    EXPECT_EQ(f.chosenFields().size(), 36u) << "\"!\" after \"+\" leaves all chosen";
    // Button 0 empties the choice, so fields 1 and 2 are all that is chosen below.
    f.befFelder_Click(0);
    choose(1);
    choose(2);
    f.befFelder_Click(2);
    f.befFelder_Click(2);
    EXPECT_EQ(f.chosenFields(), (std::vector<int>{1, 2})) << "\"i\" twice restores the choice";
    f.txtSep->setEditText(QStringLiteral(";"));
    f.TimerExportData_Timer();
    // The separator follows each column, the last one included.
    EXPECT_EQ(f.templateText(0), QStringLiteral("Nachname;Vorname;"));
    EXPECT_EQ(f.templateText(1), QStringLiteral("{Nachname};{Vorname};"));

    // An edit survives a change only while the rebuild box is unticked.
    f.setTemplateText(1, QStringLiteral("eigene"));
    f.chkExpSchemaNeu->setChecked(false);
    choose(5);
    f.TimerExportData_Timer();
    EXPECT_EQ(f.templateText(1), QStringLiteral("eigene"));
    // click() ticks the box and emits clicked() as a user's click does, which setChecked() would
    // not. The rebuild it starts discards "eigene" and brings in field 5 (Ort), chosen while the
    // box was unticked.
    f.chkExpSchemaNeu->click();
    EXPECT_TRUE(f.TimerExportData->isActive());
    f.TimerExportData_Timer();
    EXPECT_EQ(f.templateText(1), QStringLiteral("{Nachname};{Vorname};{Ort};"));

    // The double click changes the template at once, with no timer step in between.
    f.ListeFelder_DblClick(rowOf(20));
    EXPECT_TRUE(f.templateText(1).startsWith(QStringLiteral("{Geburtstag}")));

    // A rebuild still waiting is done before the run reads the templates.
    choose(6);
    const QString target = dir() + QStringLiteral("/warten.txt");
    exportTo(target);
    EXPECT_EQ(textfile::readLines(target).value(0), QStringLiteral("Nachname;Vorname;Ort;Land;"));
    // The run also has to stop the timer, or a later tick would rebuild the templates once more.
    EXPECT_FALSE(f.TimerExportData->isActive());
}

TEST_F(GeneralExportTest, AgeLabelShowsTheCutoffDay) {
    expAllgemein& f = open({});
    f.txtAlter->setCurrentIndex(1);
    // The dates count back from a test day of 17.12.2026: one day gives 16.12., two weeks (14
    // days) give 03.12.
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Nicht älter/erstellt nach dem 16.12.2026"));
    f.txtAlter->setCurrentIndex(17); // 2 W
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Nicht älter/erstellt nach dem 03.12.2026"));
    // An entry without a cutoff day brings back the wording shown after loading.
    f.txtAlter->setCurrentIndex(15);
    EXPECT_EQ(f.Label7->text(), QStringLiteral("Nicht älter als"));
}

TEST_F(GeneralExportTest, EmptyListWritesHeaderAndFooterAndCountsNone) {
    expAllgemein& f = open({});
    f.setTemplateText(2, QStringLiteral("Ende"));
    const QString target = dir() + QStringLiteral("/leer.txt");
    exportTo(target);
    // Header and footer each end in CR LF, with neither a data line nor a blank line between them.
    EXPECT_EQ(readBytes(target),
              cp1252::encode(standardColumns(QStringLiteral("\t"), false) + QStringLiteral("\r\nEnde\r\n")));
    EXPECT_TRUE(dialogsScript().last().text.startsWith(QStringLiteral("0 Daten wurden")));
}

TEST_F(GeneralExportTest, QuickExportsFillTheSettings) {
    expAllgemein& f = open(fixtureRecords());
    f.txtExpFile->setText(dir() + QStringLiteral("/ziel/x.txt"));
    f.mnuExpSerDruck_Click();
    // The folder of the current path is kept and just the file name replaced: "ziel/x.txt" becomes
    // "ziel/Seriendruck.txt".
    EXPECT_EQ(f.txtExpFile->text(), dir() + QStringLiteral("/ziel/Seriendruck.txt"));
    EXPECT_EQ(f.txtBem->text(), QStringLiteral("Seriendruckdatei (für Word)"));
    EXPECT_TRUE(f.TimerExportData->isActive());

    // The column names of the mail program, the same at the second choice.
    const QString want = QStringLiteral(
        "Nachname,Vorname,Straße privat,Postleitzahl privat,Ort privat,Land privat,Telefon privat,"
        "Telefon privat 2,Mobiltelefon,Mobiltelefon 2,Fax privat,ISDN,Zusatz,E-Mail-Adresse,Geburtstag,"
        "Anrede,Webseite,");
    // The first pass starts with the rebuild of the mail merge choice still waiting. The special
    // captions must be in place at once and the timer stopped, or a later rebuild could replace
    // them.
    for (int i = 0; i < 2; ++i) {
        f.mnuExpOutlook_Click();
        EXPECT_EQ(f.templateText(0), want) << i;
        EXPECT_FALSE(f.TimerExportData->isActive());
    }
    EXPECT_EQ(f.txtExpFile->text(), dir() + QStringLiteral("/ziel/Korvins-Verzalen Export.csv"));
    EXPECT_EQ(f.txtBem->text(), QStringLiteral("Outlook 'kommagetrennte Werte (Windows)'"));
    // The renaming touches the captions alone: the header says "Straße privat" while the data line
    // keeps {Straße}.
    EXPECT_TRUE(f.templateText(1).startsWith(QStringLiteral("{Nachname},{Vorname},{Straße},")));

    // Two settings are moved off their defaults first, so that the checks below show a real reset.
    f.chkVokale->setChecked(true);
    f.txtFilter->setEditText(QStringLiteral("x"));
    f.mnuExpStandard_Click();
    EXPECT_FALSE(f.chkVokale->isChecked());
    EXPECT_EQ(f.txtFilter->currentText(), QString());
    EXPECT_EQ(f.txtSep->currentText(), kTab);
    // Unlike the two choices above, this one gives up the folder "ziel" and returns to the temp
    // folder.
    EXPECT_EQ(f.txtExpFile->text(), TempFolder() + QStringLiteral("/Korvins-Verzalen Export.txt"));
}

TEST_F(GeneralExportTest, CloseBoxAndEscapeHideAndKeepThePlace) {
    expAllgemein& f = open({});
    f.show();
    f.move(40, 50);
    // QDialog calls reject() for Escape and, while the dialog is visible, for the close box, so
    // one call covers both.
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(IniRead(QString(), QString(), QStringLiteral("ExportForm_Links")).isEmpty());
}

} // namespace
