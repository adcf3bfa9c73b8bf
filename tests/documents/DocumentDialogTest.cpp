// The document dialog through its handlers and keys: runs over a selection,
// the name on the clipboard, job words and the Shift rule of the start-up
// tick, Enter, Esc, the close box, typed names, printing through a recording
// stand-in for lp, and the cover document and e-mail commands.
#include "DocumentFixture.h"
#include "documents/TemplateFileList.h"
#include "fields/MailToAddresses.h"
#include "platform/Coolbar.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "services/Logbuch.h"
#include "support/MenuKeyPress.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

namespace {

// Each test starts from one text template and a counter at 42. With the year 2026 from the base
// fixture's clock, the first numbered document is therefore 2026_00042, and its name ends in Rec,
// the first three letters of Rechnung. A test drives the dialog by calling its handlers or by
// sending keys, then looks at the files, the INI, the log and the recorded message boxes.
class DocumentDialogTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        templateFile(QStringLiteral("_Rechnung.txt"), "Rechnung -DokNr- an -Nachname-");
        // The INI is written after the base SetUp, which fills in the path of the target folder
        // used here.
        settings(QStringLiteral("[def]\r\nDocNummer=42\r\nDocOrdner=") + targets +
                 QStringLiteral("\r\n[Selektion]\r\nWarteZeit_ms=100\r\n"));
    }
    // Puts six records in the list and selects the first ones, so count may be at most 6. Row i is
    // Vor<i> Name<i> with index i + 1: a count of 3 selects rows 0 to 2, whose documents carry
    // #00001 to #00003. Refilling the list also drops the selection of an earlier call.
    void selectFirst(int count) {
        std::vector<Person> people;
        for (int i = 0; i < 6; ++i)
            people.push_back(
                {QStringLiteral("Name%1").arg(i), QStringLiteral("Vor%1").arg(i), QString::number(i + 1)});
        addresses(people);
        for (int i = 0; i < count; ++i)
            addressWindow().Liste().setSelected(i, true);
    }
    // Empty parts are skipped, so the line break after the last entry does not count as a further
    // line.
    QStringList logLines() {
        return text(dir() + QStringLiteral("/Log_Dokumente.txt"))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // A stand-in for lp on the search path that notes its arguments.
    QString recordingSpooler() {
        // A fresh folder keeps the notes of an earlier run out of the result.
        const QString bin = testenv::freshDir(QStringLiteral("bin"));
        const QString notes = bin + QStringLiteral("/lp.txt");
        // The script writes one line for each argument, so an unexpected option for lp would show
        // up as an extra line in the notes.
        writeBytes(bin + QStringLiteral("/lp"),
                   ("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" + notes + "'\n").toUtf8());
        // Without the execute bit the search along PATH would pass over the script.
        QFile::setPermissions(bin + QStringLiteral("/lp"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The old value is kept for TearDown. The new folder goes in front of it, so this lp is
        // found before a real one while other programs stay reachable.
        m_path = qgetenv("PATH");
        qputenv("PATH", (bin + u':').toUtf8() + m_path);
        return notes;
    }
    void TearDown() override {
        // An empty m_path means that recordingSpooler was not called and PATH was never changed.
        if (!m_path.isEmpty()) qputenv("PATH", m_path);
        // This global outlives the dialog, so text left in it would reach the next test.
        PendingMailBody.clear();
        DocumentTest::TearDown();
    }
    QByteArray m_path;
};

// Three selected addresses stay below the warning threshold, so the run must finish without a
// message box. The counter moves on for each document: 42, 43, 44.
TEST_F(DocumentDialogTest, SeveralDocumentsForTheSelection) {
    selectFirst(3);
    auto d = dialog();
    EXPECT_TRUE(d->mnuDocErstellen2->isEnabled());
    d->mnuDocErstellen2_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 0u);
    EXPECT_EQ(documents(), (QStringList{QStringLiteral("2026_00042_Vor0 Name0 (#00001) Rec.txt"),
                                        QStringLiteral("2026_00043_Vor1 Name1 (#00002) Rec.txt"),
                                        QStringLiteral("2026_00044_Vor2 Name2 (#00003) Rec.txt")}));
    // The text gets the plain number 43, while the file name pads the same number to 00043.
    EXPECT_EQ(text(targets + QStringLiteral("/2026_00043_Vor1 Name1 (#00002) Rec.txt")),
              QStringLiteral("Rechnung 43 an Name1"));
    EXPECT_EQ(opened.size(), 3);
    // The flag marks a run over several addresses; it must be down again afterwards, as the dialog
    // object can still be used.
    EXPECT_FALSE(d->MultiDocRun);
    EXPECT_FALSE(d->isVisible());
    // SetUp writes no such key, so the 4 was stored by the dialog's own code.
    EXPECT_EQ(ini(QStringLiteral("Selektion"), QStringLiteral("Warnung ab Anzahl")), QStringLiteral("4"));
}

// Five addresses are above the threshold of 4, so the dialog asks first. Cancel must leave it as
// it was: no file, the run flag down and the window still open.
TEST_F(DocumentDialogTest, WarningForManyAddresses) {
    selectFirst(5);
    auto d = dialog();
    // The answer is queued before the click, because the handler asks its question while it is
    // still running.
    scriptedDialogs().answer(vbCancel);
    d->mnuDocErstellen2_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Mehrere Dokumente erstellen"));
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(QStringLiteral(
        "Es wurden 5 Adressen ausgewählt. Entsprechend viele Dokumente werden gleichzeitig (!) "
        "geöffnet.\r\n\r\nAlternativ können Sie unter ->Einstellungen die Option »Dokument gleich "
        "drucken bzw. versenden« aktivieren.")));
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_FALSE(d->MultiDocRun);
    EXPECT_TRUE(d->isVisible());
    // A single document afterwards closes the dialog as usual.
    d->mnuDocErstellen_Click();
    EXPECT_FALSE(d->isVisible());

    // With one address selected the entry for several documents is disabled.
    selectFirst(1);
    auto one = dialog();
    EXPECT_FALSE(one->mnuDocErstellen2->isEnabled());
    // The handler is now called directly with nothing selected. The one file counted below is the
    // one from the single document above, so this call adds none, yet it closes the dialog.
    addressWindow().Liste().setSelected(0, false);
    one->mnuDocErstellen2_Click();
    EXPECT_EQ(documents().size(), 1);
    EXPECT_FALSE(one->isVisible());
}

// Copying the name uses up a number although no document is made: the counter goes from 42 to 43,
// while the target folder and the log stay untouched.
TEST_F(DocumentDialogTest, NameToTheClipboard) {
    auto d = dialog();
    scriptedDialogs().answer(vbOK);
    d->mnuDocName2ZA_Click();
    // The name carries the full folder path but no extension.
    const QString name = targets + QStringLiteral("/2026_00042_Otto Müller (#00123) Rec");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), name);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Der Dateiname\r\n\r\n»") + name +
                  QStringLiteral("«\r\n\r\nbefindet sich in der Zwischenablage\r\nund "
                                 "die Zähler wurden incrementiert."));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("43"));
    EXPECT_TRUE(documents().isEmpty());
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/Log_Dokumente.txt")));
    EXPECT_FALSE(d->isVisible());
}

// The job words are given in mixed case and must still be recognised: print, create and leave, all
// within one start-up tick.
TEST_F(DocumentDialogTest, JobWordsPrintThroughTheSpooler) {
    const QString notes = recordingSpooler();
    // The words are in place before the dialog is made, as they would be at a real start.
    DocAutoSwitches = QStringLiteral("/autoprint/AutoCreate/AUTOEXIT");
    auto d = dialog();
    d->TimerInit_Timer();
    EXPECT_TRUE(d->mnuDocAutoPrint->isChecked());
    EXPECT_FALSE(d->isVisible());
    // The tick uses the words up; otherwise the next dialog would run the same job again.
    EXPECT_TRUE(DocAutoSwitches.isEmpty());
    // A printed document goes to lp and is not opened on the desktop as well.
    EXPECT_TRUE(opened.isEmpty());
    const QString printed = targets + QStringLiteral("/2026_00042_Otto Müller (#00123) Rec.txt");
    // The spooler's stand-in makes its notes file before it writes the line.
    for (int i = 0; i < 100 && !readBytes(notes).endsWith('\n'); ++i)
        QTest::qWait(50);
    // The spooler runs as a process of its own, so the loop above gives it up to 100 times 50 ms,
    // about five seconds. The notes must then hold exactly one argument, the full path of the
    // document.
    EXPECT_EQ(QString::fromUtf8(readBytes(notes)), printed + u'\n');
}

// With Shift held, the start-up tick makes a second document once the question is answered with
// Yes. Two log lines and a counter that went from 42 to 44 show it.
TEST_F(DocumentDialogTest, HintAndShiftMakeASecondDocument) {
    DocAutoSwitches = QStringLiteral("/AutoCreate");
    DocTemplateHint = QStringLiteral("rech");
    shift = true;
    auto d = dialog();
    scriptedDialogs().answer(vbYes);
    d->TimerInit_Timer();
    EXPECT_EQ(logLines().size(), 2);
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("44"));
    // The first tick has used up the job words and Shift is released, so the tick of a new dialog
    // must add no log line.
    shift = false;
    auto plain = dialog();
    plain->TimerInit_Timer();
    EXPECT_EQ(logLines().size(), 2);
}

// The blocks share one target folder, so the file count runs on: 0 after Esc, 1 after Enter, 2
// after the double click.
TEST_F(DocumentDialogTest, KeysAndTheCloseBox) {
    {
        auto d = dialog();
        // The caret stands at the start of the name.
        QTest::keyClicks(d->txtDatei->editor(), QStringLiteral("a?b"));
        EXPECT_TRUE(d->txtDatei->Text().startsWith(QStringLiteral("a_b2026")))
            << d->txtDatei->Text().toStdString();
        // Backspace has to pass the same key filter that turned the question mark into an
        // underscore; here it removes the b.
        QTest::keyClick(d->txtDatei->editor(), Qt::Key_Backspace);
        EXPECT_TRUE(d->txtDatei->Text().startsWith(QStringLiteral("a_2026")));
        QTest::keyClick(d->DateiQ, Qt::Key_Escape);
        EXPECT_FALSE(d->isVisible());
        EXPECT_TRUE(documents().isEmpty());
    }
    {
        auto d = dialog();
        QTest::keyClick(d->DateiQ, Qt::Key_Return);
        EXPECT_EQ(documents().size(), 1);
        EXPECT_FALSE(d->isVisible());
    }
    {
        auto d = dialog();
        const QRect item = d->DateiQ->visualItemRect(d->DateiQ->item(0));
        // The plain click selects the row first, as a user's mouse would. Click and double click
        // together must make one document, not two.
        QTest::mouseClick(d->DateiQ->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(d->DateiQ->viewport(), Qt::LeftButton, {}, item.center());
        EXPECT_EQ(documents().size(), 2);
        EXPECT_FALSE(d->isVisible());
    }
    auto d = dialog();
    // Closing stores the window width in the main INI, which is what the last check reads.
    d->resize(500, 400);
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(IniRead(QString(), QString(), QStringLiteral("DokErstForm_Weite")).isEmpty());
}

TEST_F(DocumentDialogTest, CoverDocument) {
    // A cover template in the .doc format alone is not picked up: the dialog asks for a template
    // instead.
    templateFile(QStringLiteral("_Begleitdokument.doc"), "x");
    {
        auto d = dialog();
        scriptedDialogs().answer(vbOK);
        d->mnuBegleitdokument_Click();
        EXPECT_EQ(
            scriptedDialogs().last().text,
            QStringLiteral("Wählen Sie bitte eine Vorlage, aus der das Dokument erstellt werden soll."));
    }
    templateFile(QStringLiteral("_Begleitdokument.rtf"), "{\\rtf1 Anlage -Nachname-}");
    auto d = dialog();
    d->mnuBegleitdokument_Click();
    // The whole list is compared, which also proves that the first attempt left no file. Cover
    // documents carry no counter in their name.
    EXPECT_EQ(documents(), QStringList{QStringLiteral("% Begleitdokument - Otto Müller (#00123).rtf")});
}

TEST_F(DocumentDialogTest, MailFromATemplate) {
    templateFile(QStringLiteral("_Info.txe"), "Betreff -DokNr-\r\nHallo -Vorname-");
    auto d = dialog();
    // The folder also holds _Rechnung.txt, so the mail template is looked up by name and not by a
    // fixed row.
    for (int i = 0; i < d->DateiQ->ListCount(); ++i)
        if (d->DateiQ->List(i) == u"_Info.txe") d->DateiQ->setListIndex(i);
    d->mnueMailToFromDoc_Click();
    // A fatal check, because opened[0] is read next.
    ASSERT_EQ(opened.size(), 1);
    const QString body = QUrlQuery(opened[0]).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    // The first line of the template stays part of the body, with its placeholder already
    // replaced.
    EXPECT_TRUE(body.startsWith(QStringLiteral("Betreff "))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("Hallo Otto"))) << body.toStdString();
    EXPECT_TRUE(PendingMailBody.isEmpty());
}

TEST_F(DocumentDialogTest, TransferFileViewsAndInfo) {
    auto d = dialog();
    // Two message boxes follow, one for each handler called below, and each takes one queued
    // answer.
    scriptedDialogs().answer(vbOK);
    scriptedDialogs().answer(vbOK);
    d->mnuSetupAdr_Speichern_In_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Die letzte Übertragungsdatei ist nicht vorhanden oder nicht definiert."));
    EXPECT_EQ(scriptedDialogs().last().title,
              QStringLiteral("Letzte Übertragungsdatei ansehen (Adr_Speichern_In)"));
    d->mnuInfos_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Dokument erstellen - Infos"));
    // The leading blank keeps a count such as 11 from passing as 1.
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral(" 1 Dateien gefunden")));
    EXPECT_FALSE(d->mnuKompErhöhen->isEnabled());
}

TEST_F(DocumentDialogTest, LayoutFollowsTheSizeAboveItsLimits) {
    auto d = dialog();
    // 160 pixels are 2400 twips: too narrow and too low to change anything.
    const QRect list = d->DateiQ->geometry();
    const QRect name = d->txtDatei->geometry();
    // The handler is also called directly, so the checks do not depend on when the resize event
    // arrives.
    d->resize(160, 180);
    d->Form_Resize();
    EXPECT_EQ(d->DateiQ->geometry(), list);
    EXPECT_EQ(d->txtDatei->geometry(), name);
    d->resize(600, 500);
    d->Form_Resize();
    // The left edge of a control serves as its margin on both sides: with an x of 8 the list would
    // be 584 wide.
    EXPECT_EQ(d->DateiQ->width(), 600 - 2 * d->DateiQ->x());
    EXPECT_EQ(d->OrdnerZ->width(), 600 - 2 * d->txtDatei->x());
    // The name box keeps twice its x as distance from the bottom: with an x of 8 and a height of
    // 24 it would start at 460.
    EXPECT_EQ(d->txtDatei->y(), 500 - d->txtDatei->height() - 2 * d->txtDatei->x());
    // The list takes all height above the target block.
    EXPECT_EQ(d->DateiQ->y() + d->DateiQ->height(), d->bezZiele1->y());
    EXPECT_LT(d->bezZiele1->y(), d->OrdnerZ->y());
    EXPECT_LT(d->OrdnerZ->y(), d->bezZiele2->y());
}

TEST_F(DocumentDialogTest, ToolbarEntriesFollowTheSelection) {
    // Looks an entry up by its caption. A caption that is not in the menu fails the test by
    // itself, so a renamed entry cannot pass as a disabled one.
    const auto entryEnabled = [](expDokument& d, const QString& caption) {
        for (QAction* a : d.coolbar->Button(QStringLiteral("btnDoc"))->menu()->actions())
            if (a->text() == caption) return a->isEnabled();
        ADD_FAILURE() << caption.toStdString();
        return false;
    };
    // One selected address is not enough for the entries that make several documents; from two on
    // they are enabled, in the menu and on the toolbar alike.
    for (int selected : {1, 2}) {
        selectFirst(selected);
        auto d = dialog();
        EXPECT_EQ(d->mnuDocErstellen2->isEnabled(), selected == 2);
        EXPECT_EQ(entryEnabled(*d, QStringLiteral("Erstellen mehrerer Dokumente (Selektion)")),
                  selected == 2);
        EXPECT_EQ(entryEnabled(*d, QStringLiteral("Erstellen mehrerer Dokumente und automatischer Ausdruck")),
                  selected == 2);
        EXPECT_TRUE(entryEnabled(*d, QStringLiteral("Dokumenten-Name in Zwischenablage kopieren")));
    }
}

TEST_F(DocumentDialogTest, LogbookOfTheDocuments) {
    auto d = dialog();
    d->mnuDocErstellen_Click();
    QString caption;
    QStringList suggestions, lines;
    // The handler takes the place of the user while the log viewer is shown. It captures locals by
    // reference, so it has to be removed before the test returns.
    setModalHandler([&](QWidget* form) {
        auto* viewer = qobject_cast<Logbuch*>(form);
        if (!viewer) return 0;
        caption = viewer->windowTitle();
        for (int i = 0; i < viewer->txtSuche->count(); ++i)
            suggestions << viewer->txtSuche->itemText(i);
        // The viewer's start-up tick is run by hand before its rows are read.
        viewer->TimerInit_Timer();
        for (int i = 0; i < viewer->ListCount(); ++i)
            lines << viewer->List(i);
        return 0;
    });
    d->mnuLogbuch_Click();
    setModalHandler({});
    EXPECT_EQ(caption, QStringLiteral("Logbuch - Dokumente erstellen"));
    // The years count down from the test clock's 2026, six of them.
    EXPECT_EQ(suggestions,
              (QStringList{QString(), QString(), QStringLiteral("Zähler"), QStringLiteral("Bedingter Zähler"),
                           QStringLiteral(".2026"), QStringLiteral(".2025"), QStringLiteral(".2024"),
                           QStringLiteral(".2023"), QStringLiteral(".2022"), QStringLiteral(".2021")}));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Dokument-Nr.00042 an #00123"))) << lines[0].toStdString();
}

} // namespace

// Ctrl+E in the file-name box edits the template where a text box claims the
// key (as under X11): the menu entry comes first.
TEST_F(DocumentDialogTest, CtrlEInTheFileNameBoxIsTheTemplateEntry) {
    auto d = dialog();
    // A disabled entry would not react to its key, and the test would then fail for the wrong
    // reason.
    ASSERT_TRUE(d->mnuVorlageBearbeiten->isEnabled());
    // Starting the editor is another test's.
    QObject::disconnect(d->mnuVorlageBearbeiten, &QAction::triggered, nullptr, nullptr);
    d->txtDatei->setText(QStringLiteral("Brief"));
    EXPECT_EQ(menukeys::pressInBox(*d, d->txtDatei->editor(), d->mnuVorlageBearbeiten,
                                   Qt::ControlModifier | Qt::Key_E, true),
              1);
    // The text is unchanged, so the key press did not edit the box as well.
    EXPECT_EQ(d->txtDatei->Text(), QStringLiteral("Brief"));
}
