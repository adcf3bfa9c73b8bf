// The mask editor through its handlers and the scripted dialogs: what the
// list offers, loading, inserting (the Courier question), saving under the
// current name and under another, the question before a changed mask is
// left (and that a save that did not happen keeps the mask), recent masks,
// the font and colour switcher in Masken.Ini, the "Position" panel and the
// preview printed to a PDF.
#include "templates/MaskEditor.h"
#include "env/FontTexts.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "support/ChildRole.h"
#include "support/FaultInjection.h"
#include "support/FileSizeLimit.h"
#include "support/FolderRedirect.h"
#include "support/PdfWords.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "templates/MaskEditorRules.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>

namespace {

// Gives each test its own folders below dir(), with masks and Masken.Ini in "dat", and offers
// short ways to write a mask file, read a status panel, pick a list entry and read a recent-mask
// key. The tests call the editor's handlers directly, so no event loop has to run.
class MaskEditorTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The folders move first and the cache is dropped after that, so that settings read by an
        // earlier test from its own folders are not taken for those of this one.
        m_folders.under(dir());
        inifile::cacheDrop();
    }
    // The start file, the address list and the printer live outside the editor and would carry
    // their state into the next test. They are put back while the base fixture is still set up.
    void TearDown() override {
        MaskEditorStartFile.clear();
        addressWindow().Liste().Clear();
        printer().reset();
        VerzalenTest::TearDown();
    }
    QString data() const { return dir() + QStringLiteral("/dat"); }
    QString settings() const { return data() + QStringLiteral("/Masken.Ini"); }
    // Writes the bytes as they are, without any encoding: text beyond ASCII has to be given in
    // Windows-1252, such as \xC4 for "Ä". The letter case of the name is kept on disk, which some
    // tests rely on.
    QString mask(const QString& name, const QByteArray& bytes) const {
        const QString path = data() + u'/' + name;
        writeBytes(path, bytes);
        return path;
    }
    static QString panel(MaskenEdit& editor, const char* key) {
        return editor.StatusBar->panel(QString::fromUtf8(key)).text();
    }
    // The entry must stand in the list exactly once. A failed ASSERT leaves just this helper, not
    // the test, so the test would then go on with whatever was selected before.
    static void select(MaskenEdit& editor, const QString& entry) {
        const QList<QListWidgetItem*> items = editor.ListeFelder->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        editor.ListeFelder->setCurrentItem(items[0]);
    }
    // Index 0 is the mask loaded last; an empty result means that no mask is stored at that place.
    static QString recent(int index) {
        return IniRead(QString(), QString(), QStringLiteral("MnuZuletzt_Msk") + QString::number(index));
    }

private:
    // A member and not a local of SetUp(), so that the object lives through the test body and
    // TearDown().
    FolderRedirect m_folders;
};

// The numbers are field indexes, so the order of the pairs does not matter: 1 is the surname and 2
// the first name, and "{Vorname} {Nachname}" becomes "Hans Meier".
const QString kMeier = recordlines::make({{2, QStringLiteral("Hans")},
                                          {1, QStringLiteral("Meier")},
                                          {3, QStringLiteral("Hauptstraße 5")},
                                          {4, QStringLiteral("89073")},
                                          {5, QStringLiteral("Ulm")}});

} // namespace

// Feeds 36 captions, some of them made to collide, through MaskEditorEntries() and checks that a
// collision leaves a single entry, whether it is with a fixed entry or with another caption.
TEST(MaskEditorRules, TheListSortedIgnoringCaseWithEachEntryOnce) {
    QStringList captions;
    for (int i = 0; i < 36; ++i)
        captions << QStringLiteral("Feld%1").arg(i, 2, 10, QChar(u'0'));
    captions[0] = QStringLiteral("Name");   // equals a fixed entry
    captions[1] = QStringLiteral("datum");  // equals one but for case
    captions[2] = QStringLiteral("Zusatz"); // equals another caption
    captions[3] = QStringLiteral("Zusatz");
    const QStringList entries = MaskEditorEntries(captions, false);
    EXPECT_EQ(entries.count(QStringLiteral("{Name}")), 1);
    // The filter ignores case, so the test asks for one spelling of the entry without fixing which
    // of the two survives.
    EXPECT_EQ(entries.filter(QStringLiteral("{datum}"), Qt::CaseInsensitive).size(), 1);
    EXPECT_EQ(entries.count(QStringLiteral("{Zusatz}")), 1);
    for (const char* present : {"An", "Absender", "~", "{Feld35}", "{StraßeOhneNr}", "{@DatumJJJJ-MM-TT}",
                                "{@Tab20}", "{@Tab80}", "{VerzalenReversion}"})
        EXPECT_TRUE(entries.contains(QString::fromUtf8(present))) << present;
    // The order number is offered only when the second argument is true; the same captions are
    // tried with true further down.
    EXPECT_FALSE(entries.contains(QStringLiteral("{@Auftrags-Nummer}")));
    // 36 captions, 3 texts, 39 placeholders, 4 tab stops; three of them repeat another.
    EXPECT_EQ(entries.size(), 36 + 3 + 39 + 4 - 3);
    // Strictly less on the lower-cased neighbours proves two things at once: the order ignores
    // case, and no two entries differ by case alone, since those would compare as equal.
    for (int i = 1; i < entries.size(); ++i)
        EXPECT_LT(entries[i - 1].toLower(), entries[i].toLower()) << entries[i].toStdString();
    EXPECT_TRUE(MaskEditorEntries(captions, true).contains(QStringLiteral("{@Auftrags-Nummer}")));

    // A tab stop is recognised in any letter case, while the plain "{Tab}" without a column is not
    // one. The Courier question of the editor is asked for entries of the first kind.
    EXPECT_TRUE(MaskEntryIsTabStop(QStringLiteral("{@TAB40}")));
    EXPECT_FALSE(MaskEntryIsTabStop(QStringLiteral("{Tab}")));
}

TEST(MaskEditorRules, PositionPanelTexts) {
    // 8 + CR LF + 8 + CR LF + 20: the caret after the 20th character stands at the start of line 3.
    const QString forty = QString(8, u'a') + QStringLiteral("\r\n") + QString(8, u'b') +
                          QStringLiteral("\r\n") + QString(20, u'c');
    struct Case {
        QString text;
        int selStart;
        const char* panel;
        const char* tip;
    };
    const Case cases[] = {
        {forty, 20, " 3 Zeile  21 / 40 Zeichen ", "3. Absatz   21 / 40 Zeichen"},
        {forty, 0, " 1 Zeile  1 / 40 Zeichen ", "1. Absatz   1 / 40 Zeichen"},
        {forty, 8, " 1 Zeile  9 / 40 Zeichen ", "1. Absatz   9 / 40 Zeichen"}, // before the CR
        {forty, 9, " 2 Zeile  10 / 40 Zeichen ", "2. Absatz   10 / 40 Zeichen"},
        {forty, 40, " 3 Zeile  40 / 40 Zeichen ", "3. Absatz   40 / 40 Zeichen"}, // behind the last one
        {QString(), 0, "keine Eingaben", "keine Eingaben"},
    };
    for (const Case& c : cases) {
        const MaskPositionTexts t = MaskPositionFor(c.text, c.selStart);
        EXPECT_EQ(t.text, QString::fromUtf8(c.panel)) << c.selStart;
        EXPECT_EQ(t.toolTip, QString::fromUtf8(c.tip)) << c.selStart;
    }
}

// Where file names are case-sensitive, "Anschrift.Msk" beside "anschrift.MSK" would be a second
// file for the same mask. The path functions therefore look for an existing file first and take
// its spelling.
TEST_F(MaskEditorTest, SavePathsKeepTheLetterCaseOfAnExistingMask) {
    mask(QStringLiteral("anschrift.MSK"), "x");
    EXPECT_EQ(MaskSavePath(data(), QStringLiteral("Anschrift")), data() + QStringLiteral("/anschrift.MSK"));
    // With no such file yet, the name is used as given and ".Msk" is added.
    EXPECT_EQ(MaskSavePath(data(), QStringLiteral("Neu")), data() + QStringLiteral("/Neu.Msk"));
    // The foreign folder is dropped and the bare name is looked up in the data folder, again with
    // the spelling found there.
    EXPECT_EQ(MaskPathInDataFolder(data(), QStringLiteral("/anders/ANSCHRIFT.msk")),
              data() + QStringLiteral("/anschrift.MSK"));
    EXPECT_TRUE(MaskFileInDataFolder(data() + QStringLiteral("/x.msk"), data()));
    // The folder is compared after ".." has been resolved, so a detour that ends in the data
    // folder still counts as inside.
    EXPECT_TRUE(MaskFileInDataFolder(data() + QStringLiteral("/../dat/x.msk"), data()));
    EXPECT_FALSE(MaskFileInDataFolder(dir() + QStringLiteral("/x.msk"), data()));
    // The extension alone is cut off: a dot within the name stays, and "Liste.Standard.msk" gives
    // "Liste.Standard".
    EXPECT_EQ(MaskNameOf(data() + QStringLiteral("/Liste.Standard.msk")), QStringLiteral("Liste.Standard"));
}

TEST_F(MaskEditorTest, OpenedFromTheMenu) {
    // A caption that the user renamed must turn up as a placeholder of its own, beside the fixed
    // "{Nachname}".
    addressWindow().Bezeichnung1(2).setText(QStringLiteral("Name"));
    MaskenEdit editor;
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Masken-Editor"));
    EXPECT_EQ(editor.Text1->Text(), QString());
    EXPECT_EQ(editor.Text1->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Bereit"));
    // The unsaved mark stands here until the hint timer runs for the first time; it then clears
    // it, as nothing was changed.
    EXPECT_EQ(panel(editor, "Saved"), QStringLiteral(" * "));
    EXPECT_TRUE(editor.TimerInit.isActive());
    // The handlers are called by hand instead of waiting for the timers. The first tick stops
    // TimerInit, so the start-up work is done once; TimerHinweise fills the "Position" and "Saved"
    // panels.
    editor.TimerInit_Timer();
    editor.TimerHinweise_Timer();
    EXPECT_FALSE(editor.TimerInit.isActive());
    EXPECT_EQ(panel(editor, "Position"), QStringLiteral("keine Eingaben"));
    EXPECT_EQ(editor.StatusBar->panel(QStringLiteral("Position")).toolTipText(),
              QStringLiteral("keine Eingaben"));
    EXPECT_EQ(panel(editor, "Saved"), QString());
    EXPECT_EQ(editor.ListeFelder->findItems(QStringLiteral("{Name}"), Qt::MatchExactly).size(), 1);
    EXPECT_EQ(editor.ListeFelder->findItems(QStringLiteral("{Nachname}"), Qt::MatchExactly).size(), 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(editor.mnuZuletzt[i]->isVisible()) << "no recent masks yet: " << i;
    EXPECT_EQ(editor.mnuZuletzt[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    EXPECT_EQ(editor.mnuZuletzt[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    // The address window outlives this test and TearDown() clears just its list, so the changed
    // caption has to be put back here.
    addressWindow().Bezeichnung1(2).setText(QStringLiteral("Vorname"));
}

TEST_F(MaskEditorTest, TheStartFileLoadsAtTheFirstTickWithItsFontAndSwitcher) {
    // \xC4 and \x80 are "Ä" and "€" in Windows-1252, which shows that the load decodes the file
    // and does not read it as UTF-8.
    const QString path =
        mask(QStringLiteral("Liste_Standard.Msk"), "{Nachname}, {Ort}\r\n\xC4nderung \x80\r\n\r\n");
    // Font and colour switcher lie in two sections of Masken.Ini: the font under the bare mask
    // name, the switcher under the name followed by " #Farbe".
    IniWrite(settings(), QStringLiteral("MaskenFonts"), QStringLiteral("Liste_Standard"),
             QStringLiteral("Arial; 10;-1;0;0;255;"));
    IniWrite(settings(), QStringLiteral("MaskenWechsler"), QStringLiteral("Liste_Standard #Farbe"),
             QStringLiteral("Rot;Blau"));
    // List printing names the mask in lower case.
    MaskEditorStartFile = data() + QStringLiteral("/Liste_Standard.msk");
    // Building the editor does not load anything yet; the start file is taken up and cleared by
    // the first tick of TimerInit. It has to be set before that tick.
    MaskenEdit editor;
    EXPECT_EQ(editor.Text1->Text(), QString());
    editor.TimerInit_Timer();
    EXPECT_EQ(MaskEditorStartFile, QString()) << "used once";
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("{Nachname}, {Ort}\r\nÄnderung €"))
        << "the breaks at the end dropped";
    EXPECT_FALSE(editor.MaskChanged);
    EXPECT_EQ(editor.CurrentMaskName, QStringLiteral("Liste_Standard"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Masken-Editor (Liste_Standard)"));
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske »Liste_Standard« geladen."));
    EXPECT_EQ(FontToText(editor.Text1), QStringLiteral("Arial; 10;-1;0;0;255;"));
    EXPECT_EQ(editor.txtMaskenWechslerFarbe->text(), QStringLiteral("Rot;Blau"));
    // The start file was given with ".msk" but lies on disk as ".Msk"; the key has to hold the
    // spelling of the disk.
    EXPECT_EQ(recent(0), path) << "the file as it is named";
    EXPECT_TRUE(editor.mnuZuletzt[0]->isVisible());
    // Ignoring case here leaves the spelling in the menu text open, unlike the key above, which is
    // compared exactly.
    EXPECT_EQ(editor.mnuZuletzt[0]->text().compare(QStringLiteral("&1 ") + path, Qt::CaseInsensitive), 0)
        << editor.mnuZuletzt[0]->text().toStdString();
}

TEST_F(MaskEditorTest, InsertingEntriesAndTheCourierQuestion) {
    MaskenEdit editor;
    editor.befFeldEinfg_Click();
    EXPECT_EQ(editor.Text1->Text(), QString()) << "nothing selected, nothing inserted";
    EXPECT_EQ(scriptedDialogs().calls().size(), 0u);

    editor.Text1->setText(QStringLiteral("Herr XX"));
    // Start 5 and length 2 cover the "XX" of "Herr XX", so the entry has to take its place and not
    // merely be put before it.
    editor.Text1->setSelStart(5);
    editor.Text1->setSelLength(2);
    select(editor, QStringLiteral("{Nachname}"));
    editor.ListeFelder_DblClick();
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("Herr {Nachname} "))
        << "the selection replaced, one blank";
    // Inserting clears the selection in the list, which is why each further insertion below has to
    // select its entry again.
    EXPECT_TRUE(editor.ListeFelder->selectedItems().isEmpty());
    EXPECT_TRUE(editor.MaskChanged);

    // A fixed-width font asks nothing.
    select(editor, QStringLiteral("{@Tab40}"));
    editor.befFeldEinfg_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 0u);
    EXPECT_TRUE(editor.Text1->Text().endsWith(QStringLiteral("{@Tab40} ")));

    // A proportional one asks each time; No keeps it, Yes sets Courier New.
    FontFromText(editor.Text1, QStringLiteral("Arial; 12;0;0;0;0;"), QString());
    // The order of the answers matters: after No the font is still Arial, so the second round asks
    // again. Yes first would set Courier New, and the second round would then ask nothing and
    // leave its answer unused.
    for (const int answer : {int(vbNo), int(vbYes)}) {
        scriptedDialogs().answer(answer);
        select(editor, QStringLiteral("{@Tab20}"));
        editor.befFeldEinfg_Click();
        // An ASSERT, because without a question last() below would not describe the dialog that
        // this round is about.
        ASSERT_EQ(scriptedDialogs().pending(), 0);
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Schrift für Tabulatoren anpassen"));
        EXPECT_EQ(scriptedDialogs().last().helpTopic, 360);
        EXPECT_EQ(
            scriptedDialogs().last().text,
            QStringLiteral("Tabulatoren sollten vorzugsweise mit Nicht-Proportionalschriften, wie z. B. "
                           "»Courier New« eingesetzt werden.\r\n\r\nSoll die Schrift der aktuellen Maske "
                           "auf »Courier New« eingestellt werden?"));
        // The lowest three bits of a message box style hold the buttons; icon and default button
        // lie above them and are not checked here.
        EXPECT_EQ(scriptedDialogs().last().style & 7, vbYesNo);
        EXPECT_EQ(editor.Text1->font().family(),
                  answer == vbYes ? QStringLiteral("Courier New") : QStringLiteral("Arial"));
    }
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u);
    // The entry goes in after either answer: the question decides about the font, not about the
    // insertion.
    EXPECT_TRUE(editor.Text1->Text().endsWith(QStringLiteral("{@Tab20} {@Tab20} ")));
}

TEST_F(MaskEditorTest, SavingWritesTheTextExactlyAndItsSettings) {
    MaskenEdit editor;
    editor.Text1->setText(QStringLiteral("{Vorname} {Nachname}\r\nStraße ~ €"));
    editor.txtMaskenWechslerFarbe->setText(QStringLiteral("Rot;Blau"));
    // No name yet: "&Speichern" is "Speichern &unter...".
    const QString chosen = data() + QStringLiteral("/Brief.msk");
    scriptedDialogs().answerText(chosen);
    // Argument 0 saves under the current name and 1 asks for a name, as does 0 while there is no
    // name. The result is true when the mask was written.
    EXPECT_TRUE(editor.mnuSpeichern_Click(0));
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("SaveFile"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen-Maske speichern unter"));
    EXPECT_EQ(scriptedDialogs().last().text, data() + QStringLiteral("|"));
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" of "Straße" is one.
    EXPECT_EQ(readBytes(chosen), QByteArray("{Vorname} {Nachname}\r\nStra\xDF"
                                            "e ~ \x80"));
    EXPECT_FALSE(editor.MaskChanged);
    EXPECT_EQ(editor.CurrentMaskName, QStringLiteral("Brief"));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Masken-Editor (Brief)"));
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske »") + chosen + QStringLiteral("« gespeichert."));
    // The save also stores the font and the switcher under the new mask name, so that a later load
    // can bring them back.
    EXPECT_EQ(IniRead(settings(), QStringLiteral("MaskenFonts"), QStringLiteral("Brief")),
              FontToText(editor.Text1));
    EXPECT_EQ(IniRead(settings(), QStringLiteral("MaskenWechsler"), QStringLiteral("Brief #Farbe")),
              QStringLiteral("Rot;Blau"));
    EXPECT_EQ(recent(0), QString()) << "saving does not touch the recent masks";

    // Under the current name: the existing file in its own letter case, no question.
    editor.Text1->setText(QStringLiteral("zwei"));
    editor.txtMaskenWechslerFarbe->setText(QString());
    EXPECT_TRUE(editor.mnuSpeichern_Click(0));
    EXPECT_EQ(readBytes(chosen), QByteArray("zwei"));
    // Without QDir::CaseSensitive the filter ignores case, so a second file such as "Brief.Msk"
    // would be listed too and fail the comparison.
    EXPECT_EQ(QDir(data()).entryList({QStringLiteral("*.msk")}, QDir::Files),
              QStringList{QStringLiteral("Brief.msk")})
        << "one mask, one file";
    // The default "fehlt" tells a missing key from an empty one. Emptying the switcher has to
    // overwrite "Rot;Blau", or the old colours would come back with the next load.
    EXPECT_EQ(IniRead(settings(), QStringLiteral("MaskenWechsler"), QStringLiteral("Brief #Farbe"),
                      QStringLiteral("fehlt")),
              QString())
        << "written empty too";
    // The one dialog is the file dialog of the first save; saving under a known name shows none.
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);

    // Load and save drop the breaks at the end of a file.
    mask(QStringLiteral("Ende.msk"), "a\r\nb\r\n\r\n");
    editor.Maske_Laden(data() + QStringLiteral("/Ende.msk"));
    EXPECT_TRUE(editor.mnuSpeichern_Click(0));
    EXPECT_EQ(readBytes(data() + QStringLiteral("/Ende.msk")), QByteArray("a\r\nb"));
}

// The chosen path lies outside the data folder, so a question follows: Yes moves the save into the
// data folder, No keeps the chosen folder, and Cancel writes nothing. Each answer gets a fresh
// editor.
TEST_F(MaskEditorTest, SaveAsIntoAnotherFolderAsksYesNoOrCancel) {
    const QString other = dir() + QStringLiteral("/anders");
    QDir().mkpath(other);
    const QString question = QStringLiteral("Masken sollten im Daten-Ordner\r\n»") + data() +
                             QStringLiteral("« abgelegt werden.\r\n\r\nSoll dies korrigiert werden?");
    struct Case {
        int answer;
        QString written; // "" nothing
    };
    const Case cases[] = {
        {vbYes, data() + QStringLiteral("/Fremd.msk")},
        {vbNo, other + QStringLiteral("/Fremd.msk")},
        {vbCancel, QString()},
    };
    for (const Case& c : cases) {
        // Both targets are removed before each round, so that the existence checks below see the
        // file of this round and not one left by the round before.
        QFile::remove(data() + QStringLiteral("/Fremd.msk"));
        QFile::remove(other + QStringLiteral("/Fremd.msk"));
        scriptedDialogs().clear();
        MaskenEdit editor;
        editor.Text1->setText(QStringLiteral("fremd"));
        // Answers are used up in the order they are queued: first the path for the file dialog,
        // then the button for the question.
        scriptedDialogs().answerText(other + QStringLiteral("/Fremd.msk"));
        scriptedDialogs().answer(c.answer);
        // The result has to be true exactly when this round expects a file, so a cancelled
        // question counts as not saved.
        EXPECT_EQ(editor.mnuSpeichern_Click(1), !c.written.isEmpty());
        ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
        EXPECT_EQ(scriptedDialogs().last().text, question);
        EXPECT_EQ(scriptedDialogs().last().style & 7, vbYesNoCancel);
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen-Maske speichern unter"));
        EXPECT_EQ(QFileInfo::exists(data() + QStringLiteral("/Fremd.msk")), c.answer == vbYes);
        EXPECT_EQ(QFileInfo::exists(other + QStringLiteral("/Fremd.msk")), c.answer == vbNo);
        // After Cancel the editor must still know that its text is unsaved, and it must not have
        // taken over the name "Fremd".
        if (c.written.isEmpty()) {
            EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske nicht gespeichert."));
            EXPECT_TRUE(editor.MaskChanged);
            EXPECT_EQ(editor.CurrentMaskName, QString());
            continue;
        }
        EXPECT_EQ(readBytes(c.written), QByteArray("fremd"));
        // The editor remembers the name of the mask but not the foreign folder. The next plain
        // save therefore makes a new "Fremd.Msk" in the data folder and leaves the foreign copy as
        // it was.
        if (c.answer == vbNo) {
            // A later "&Speichern" writes into the data folder.
            editor.Text1->setText(QStringLiteral("heim"));
            EXPECT_TRUE(editor.mnuSpeichern_Click(0));
            EXPECT_EQ(readBytes(data() + QStringLiteral("/Fremd.Msk")), QByteArray("heim"));
            EXPECT_EQ(readBytes(c.written), QByteArray("fremd"));
        }
    }
    // A cancelled save dialog ends the command with its status.
    scriptedDialogs().clear();
    MaskenEdit editor;
    scriptedDialogs().cancel();
    EXPECT_FALSE(editor.mnuSpeichern_Click(1));
    // Cancelling the file dialog leaves the status of the running command, whereas cancelling the
    // folder question above ends in "Maske nicht gespeichert."
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske speichern..."));
}

// Goes through the open command step by step with one editor, so each part starts from the mask
// that the part before left loaded.
TEST_F(MaskEditorTest, OpeningAMaskAsksFirstAndRefusesOtherFolders) {
    const QString first = mask(QStringLiteral("Eins.msk"), "eins");
    const QString second = mask(QStringLiteral("Zwei.msk"), "zwei");
    const QString outside = dir() + QStringLiteral("/Drei.msk");
    writeBytes(outside, "drei");
    MaskenEdit editor;
    scriptedDialogs().answerText(first);
    editor.mnuLaden_Click();
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("OpenFile"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen-Maske öffnen"));
    EXPECT_EQ(scriptedDialogs().last().text, data() + QStringLiteral("|"));
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("eins"));

    // Unchanged: no question. Outside the data folder: refused.
    scriptedDialogs().answerText(outside);
    // The second answer is for the refusal message; the editor keeps the text it had.
    scriptedDialogs().answer(vbOK);
    editor.mnuLaden_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Bitte wählen Sie eine Datei, welche sich im Ordner »") + data() +
                  QStringLiteral("« befindet."));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Verzalen-Maske öffnen"));
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("eins"));
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske laden..."));

    // Changed, "No": the other mask comes without saving.
    editor.Text1->setText(QStringLiteral("eins geändert"));
    // The question about the changed mask comes before the file dialog, so its answer is queued
    // first.
    scriptedDialogs().answer(vbNo);
    scriptedDialogs().answerText(second);
    editor.mnuLaden_Click();
    // The last call is the file dialog, so the question about the changes is the one before it.
    EXPECT_EQ(scriptedDialogs().calls().at(scriptedDialogs().calls().size() - 2).text,
              QStringLiteral("Die Maske »Eins« wurde verändert. Änderungen speichern?"));
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("zwei"));
    // The old bytes on disk show that No really dropped the edit.
    EXPECT_EQ(readBytes(first), QByteArray("eins"));

    // Changed, "Yes": saved, then the other mask.
    editor.Text1->setText(QStringLiteral("zwei geändert"));
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(first);
    editor.mnuLaden_Click();
    // The "ä" is one byte in the file but two in this UTF-8 source, so the expected text is
    // encoded before the comparison.
    EXPECT_EQ(readBytes(second), cp1252::encode(QStringLiteral("zwei geändert")));
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("eins"));

    // A cancelled dialog changes nothing.
    scriptedDialogs().cancel();
    // The mask is unchanged here, so a single queued cancel is enough: it goes to the file dialog.
    editor.mnuLaden_Click();
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("eins"));
    EXPECT_EQ(scriptedDialogs().pending(), 0);
}

// Loading, a recent mask, the end command, the close event and Esc all offer to save first. If the
// user says Yes but the save is then cancelled, none of these ways may go on, as that would throw
// the text away.
TEST_F(MaskEditorTest, AYesWhoseSaveDidNotHappenKeepsTheEditedMask) {
    MaskenEdit editor;
    editor.Text1->setText(QStringLiteral("neu, nie gespeichert"));
    const QString other = mask(QStringLiteral("Andere.msk"), "andere");
    // The save becomes "Speichern unter..." (no name yet), and the user cancels it.
    const std::function<void()> leaves[] = {
        [&] { editor.mnuLaden_Click(); },
        [&] { editor.mnuZuletzt_Click(0); },
        [&] { EXPECT_FALSE(editor.mnuEnde_Click()); },
        [&] {
            // A QCloseEvent starts out accepted, so isAccepted() being false means that the editor
            // refused to close.
            QCloseEvent close;
            QCoreApplication::sendEvent(&editor, &close);
            EXPECT_FALSE(close.isAccepted());
        },
        [&] {
            // A key event gives no result to look at, so Esc is judged by the common checks in the
            // loop: the text is kept and the window is still visible.
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&editor, &esc);
        },
    };
    // Gives the recent-mask command an existing mask to go to. If it went on after the cancelled
    // save, "andere" would replace the text and the check below would fail.
    IniWrite(QString(), QString(), QStringLiteral("MnuZuletzt_Msk0"), other);
    // The editor has to be visible first, or the later checks on isVisible() would say nothing
    // about whether it was closed.
    editor.show();
    for (const auto& leave : leaves) {
        scriptedDialogs().clear();
        // Yes answers the question about the changes, and the cancel goes to the save dialog that
        // follows because the mask has no name.
        scriptedDialogs().answer(vbYes);
        scriptedDialogs().cancel();
        leave();
        EXPECT_EQ(scriptedDialogs().pending(), 0);
        // Two calls are the question and the save dialog; a third would mean that the command had
        // gone on to its own dialog.
        ASSERT_EQ(scriptedDialogs().calls().size(), 2u) << "no open dialog after the failed save";
        EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Maske speichern?"));
        EXPECT_EQ(editor.Text1->Text(), QStringLiteral("neu, nie gespeichert"));
        EXPECT_TRUE(editor.MaskChanged);
        EXPECT_TRUE(editor.isVisible());
    }
    // "No" closes.
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbNo);
    EXPECT_TRUE(editor.mnuEnde_Click());
    EXPECT_FALSE(editor.isVisible());
    // Closing also resets the editor: the dropped changes no longer count, and no mask is current.
    EXPECT_FALSE(editor.MaskChanged);
    EXPECT_EQ(editor.CurrentMaskName, QString());
}

namespace {

// In a child: no file may grow past 16 bytes, so the save of a longer mask fails.
class MaskSaveBeyondTheLimit : public MaskEditorTest {
public:
    // Tries to leave a changed mask while its save must fail, and checks that neither the file nor
    // the editor nor Masken.Ini has changed. Then it saves once more without the limit.
    void TestBody() override {
        const QString path = mask(QStringLiteral("Kurz.msk"), "kurz");
        MaskenEdit editor;
        editor.Maske_Laden(path);
        // Taken after the load, so a difference later on can come from the failed save alone.
        const QString iniBefore = QString::fromLatin1(readBytes(settings()).toHex());
        editor.Text1->setText(QStringLiteral("eine Maske, die länger ist als die Grenze"));
        scriptedDialogs().answer(vbYes);
        {
            // The text has 41 characters, one byte each in Windows-1252, and so cannot fit into 16
            // bytes. The block ends the limit before the checks and before the second save.
            FileSizeLimit limit(16);
            editor.mnuZuletzt_Click(1); // the older entry: Kurz itself is entry 0
        }
        // The Yes was used up, so the question was asked and the save tried; without this check a
        // command that did nothing would pass as well.
        EXPECT_EQ(scriptedDialogs().pending(), 0);
        EXPECT_EQ(readBytes(path), QByteArray("kurz")) << "the old mask whole";
        EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske nicht gespeichert."));
        EXPECT_EQ(editor.CurrentMaskName, QStringLiteral("Kurz"));
        EXPECT_EQ(editor.Text1->Text(), QStringLiteral("eine Maske, die länger ist als die Grenze"));
        EXPECT_TRUE(editor.MaskChanged);
        EXPECT_EQ(QString::fromLatin1(readBytes(settings()).toHex()), iniBefore) << "Masken.Ini not written";
        // Hidden files are listed too, so a leftover working copy with "Kurz" in its name would
        // show up even if its name began with a dot.
        EXPECT_EQ(QDir(data()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Kurz")),
                  QStringList{QStringLiteral("Kurz.msk")})
            << "no half-written copy left";
        // Without the limit the same save goes through.
        EXPECT_TRUE(editor.mnuSpeichern_Click(0));
        // The failed save kept the name and the text, so the same command can simply be repeated.
        EXPECT_EQ(readBytes(path),
                  cp1252::encode(QStringLiteral("eine Maske, die länger ist als die Grenze")));
    }
};
// Runs the fixture in the child process. The name here has to match the text that the parent test
// hands to expectChildPasses().
TEST_CHILD_ROLE(MaskSaveBeyondTheLimit) {
    return testenv::runFixture<MaskSaveBeyondTheLimit>();
}

// Under the fault injector: the k-th file call of the save fails.
class MaskSaveUnderFaults : public VerzalenTest {
public:
    // Prepares the old mask without faults, saves a new text with faults armed, and then compares
    // what the editor reports with what is on disk. The folders lie below faults::folder().
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        const QString data = faults::folder() + QStringLiteral("/dat");
        const QString path = data + QStringLiteral("/Faul.msk");
        writeBytes(path, "alt\r\nalt");
        MaskenEdit editor;
        editor.Maske_Laden(path);
        editor.Text1->setText(QStringLiteral("neu\r\nneu\r\nneu"));
        bool saved = false;
        {
            // Armed for the save alone: a fault while the old mask is loaded, or while the result
            // is read back, would say nothing about saving.
            faults::Armed armed;
            saved = editor.mnuSpeichern_Click(0);
        }
        const QByteArray now = readBytes(path);
        // Either text has to be there whole; a cut-off or mixed file matches neither.
        EXPECT_TRUE(now == "alt\r\nalt" || now == "neu\r\nneu\r\nneu") << now.toStdString();
        // Whether the save succeeds depends on which call fails, so both outcomes are allowed.
        // What counts is that the result matches: true goes with the new bytes, false with the old
        // bytes, an edit still marked as changed and a message in the status panel.
        if (saved) {
            EXPECT_EQ(now, QByteArray("neu\r\nneu\r\nneu")) << "reported as saved";
        } else {
            EXPECT_EQ(now, QByteArray("alt\r\nalt"));
            EXPECT_TRUE(editor.MaskChanged);
            EXPECT_EQ(editor.StatusBar->panel(QStringLiteral("Status")).text(),
                      QStringLiteral("Maske nicht gespeichert."));
        }
        // With the faults gone the save must work after either outcome, so a failure leaves
        // nothing behind that blocks the next try.
        EXPECT_TRUE(editor.mnuSpeichern_Click(0));
        EXPECT_EQ(readBytes(path), QByteArray("neu\r\nneu\r\nneu"));
    }
};
TEST_CHILD_ROLE(MaskSaveUnderFaults) {
    return testenv::runFixture<MaskSaveUnderFaults>();
}

// In a child: the mask file exists but cannot be read.
class MaskUnreadable : public VerzalenTest {
public:
    // Loads a mask under failing reads and checks that the editor treats it as not loaded and does
    // not take it for an empty one.
    void TestBody() override {
        FolderRedirect folders;
        folders.under(faults::folder());
        const QString path = faults::folder() + QStringLiteral("/dat/Gesperrt.msk");
        writeBytes(path, "bleibt");
        MaskenEdit editor;
        {
            // The file is written before and compared after this block, so those steps are not hit
            // by the read fault.
            faults::Armed armed;
            editor.Maske_Laden(path);
        }
        EXPECT_EQ(editor.Text1->Text(), QString());
        EXPECT_EQ(editor.CurrentMaskName, QString()) << "an unread mask is not taken for an empty one";
        EXPECT_EQ(editor.StatusBar->panel(QStringLiteral("Status")).text(),
                  QStringLiteral("Maske nicht geladen."));
        // "&Speichern" therefore asks for a name instead of writing over the file.
        scriptedDialogs().cancel();
        // If the name had been kept, this save would write the empty text over "bleibt". Without a
        // name it has to go through the save dialog, and the cancel ends it there.
        EXPECT_FALSE(editor.mnuSpeichern_Click(0));
        EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("SaveFile"));
        EXPECT_EQ(readBytes(path), QByteArray("bleibt"));
    }
};
TEST_CHILD_ROLE(MaskUnreadable) {
    return testenv::runFixture<MaskUnreadable>();
}

} // namespace

// The body runs in a child process, so the lowered file limit does not reach the other tests of
// this one.
TEST_F(MaskEditorTest, AFailedWriteAfterTheQuestionKeepsTheEditedMask) {
    testenv::expectChildPasses(QStringLiteral("MaskSaveBeyondTheLimit"));
}

// Reads fail with EACCES while the file stays where it is, so the child can tell an unreadable
// mask from a missing one and compare its bytes afterwards.
TEST(MaskEditorFaults, AMaskThatCannotBeReadIsNotLoaded) {
    EXPECT_NE(
        faults::run(QStringLiteral("MaskUnreadable"), {QStringLiteral("read"), QStringLiteral("EACCES"), 0}),
        QString());
}

// One plan lets any kind of file call fail with EIO, the other gives ENOSPC for write and open, as
// on a full disk. The child accepts an old or a new mask in both, as long as the editor's report
// agrees with the file.
TEST(MaskEditorFaults, TheSavedMaskIsOldOrNewAndAFailureIsShown) {
    for (const faults::Plan& plan : {faults::Plan{QStringLiteral("all"), QStringLiteral("EIO"), 1},
                                     faults::Plan{QStringLiteral("write,open"), QStringLiteral("ENOSPC"), 0}})
        EXPECT_GT(faults::countdown(QStringLiteral("MaskSaveUnderFaults"), plan), 0);
}

TEST_F(MaskEditorTest, RecentMasks) {
    const QString a = mask(QStringLiteral("Anschrift.msk"), "a");
    const QString b = mask(QStringLiteral("Brief.msk"), "b");
    {
        // The block destroys this editor before the next one is built, so the second can know the
        // recent masks from the stored keys alone.
        MaskenEdit editor;
        editor.Maske_Laden(a);
        editor.Maske_Laden(b);
        // Each load goes to the front: after Anschrift and then Brief, Brief is entry 0 and
        // Anschrift has moved to entry 1. The menu numbers count from 1.
        EXPECT_EQ(editor.mnuZuletzt[0]->text(), QStringLiteral("&1 ") + b);
        EXPECT_EQ(editor.mnuZuletzt[1]->text(), QStringLiteral("&2 ") + a);
        EXPECT_FALSE(editor.mnuZuletzt[2]->isVisible());
    }
    EXPECT_EQ(recent(0), b);
    EXPECT_EQ(recent(1), a);
    MaskenEdit editor;
    EXPECT_TRUE(editor.mnuZuletzt[1]->isVisible()) << "rebuilt from the keys when opened";
    // Opening entry 1 moves it to the front and does not add it twice: b, a becomes a, b.
    editor.mnuZuletzt_Click(1);
    EXPECT_EQ(editor.Text1->Text(), QStringLiteral("a"));
    EXPECT_EQ(recent(0), a);
    EXPECT_EQ(recent(1), b);
    // A recent mask whose file was removed empties the editor; the caption stays.
    QFile::remove(b);
    // Entry 1 is Brief by now, the mask whose file is gone.
    editor.mnuZuletzt_Click(1);
    EXPECT_EQ(editor.Text1->Text(), QString());
    EXPECT_EQ(editor.CurrentMaskName, QString());
    EXPECT_EQ(panel(editor, "Status"), QStringLiteral("Maske nicht geladen."));
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Masken-Editor (Anschrift)"));
    // The emptied text does not count as an edit, so no question would be asked about it later.
    EXPECT_FALSE(editor.MaskChanged);
}

TEST_F(MaskEditorTest, FontAndColourSwitcher) {
    MaskenEdit editor;
    editor.Maske_Laden(mask(QStringLiteral("F.msk"), "f"));
    QFont chosen(QStringLiteral("Arial"));
    // 40 points are more than the editor takes; the stored size ends up as 25.
    chosen.setPointSizeF(40);
    chosen.setBold(true);
    scriptedDialogs().answerFont(chosen);
    // Blue becomes 16711680, which is 255 * 65536: the colour number holds red in its lowest byte
    // and blue in its third.
    scriptedDialogs().answerColor(QColor(0, 0, 255));
    editor.mnuSchriftFarbe_Click();
    EXPECT_EQ(FontToText(editor.Text1), QStringLiteral("Arial; 25;-1;0;0;16711680;")) << "sizes up to 25";
    EXPECT_TRUE(editor.MaskChanged);
    // Both cancelled: all stays, the mask counts as changed all the same.
    editor.MaskChanged = false;
    // One cancel for the font dialog and one for the colour dialog; the second is shown although
    // the first was cancelled.
    scriptedDialogs().cancel();
    scriptedDialogs().cancel();
    editor.mnuSchriftFarbe_Click();
    EXPECT_EQ(FontToText(editor.Text1), QStringLiteral("Arial; 25;-1;0;0;16711680;"));
    EXPECT_TRUE(editor.MaskChanged);

    editor.MaskChanged = false;
    scriptedDialogs().answerText(QStringLiteral("Rot;Blau;Schwarz"));
    editor.mnuWechslerFarbe_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Jede Zeile in einer anderen Farbe?"));
    EXPECT_EQ(
        scriptedDialogs().last().text,
        QStringLiteral("Für einige Funktionen, z. B. Listendruck, kann jede Zeile in einer anderen Farbe "
                       "ausgegeben werden. Legen Sie jetzt die Farben, getrennt durch eine Semikolon "
                       "fest,\r\nz. B. Rot;Blau;Schwarz"));
    EXPECT_EQ(editor.txtMaskenWechslerFarbe->text(), QStringLiteral("Rot;Blau;Schwarz"));
    EXPECT_TRUE(editor.MaskChanged);
    // Empty and cancelled change nothing; blanks are taken and stored empty.
    editor.MaskChanged = false;
    // An empty answer and a cancel are treated alike, so the old colours stay. To get rid of them
    // the user enters blanks, as below.
    scriptedDialogs().answerText(QString());
    editor.mnuWechslerFarbe_Click();
    scriptedDialogs().cancel();
    editor.mnuWechslerFarbe_Click();
    EXPECT_EQ(editor.txtMaskenWechslerFarbe->text(), QStringLiteral("Rot;Blau;Schwarz"));
    EXPECT_FALSE(editor.MaskChanged);
    // Three blanks are not an empty answer, so they replace the colours; the key in Masken.Ini
    // then reads as empty and not as missing.
    scriptedDialogs().answerText(QStringLiteral("   "));
    editor.mnuWechslerFarbe_Click();
    EXPECT_TRUE(editor.mnuSpeichern_Click(0));
    EXPECT_EQ(IniRead(settings(), QStringLiteral("MaskenWechsler"), QStringLiteral("F #Farbe"),
                      QStringLiteral("fehlt")),
              QString());
    EXPECT_EQ(IniRead(settings(), QStringLiteral("MaskenFonts"), QStringLiteral("F")),
              QStringLiteral("Arial; 25;-1;0;0;16711680;"));
    // The stored font comes back with the mask.
    MaskenEdit again;
    // A second editor has not seen the dialogs, so its font can only come from what the save
    // stored in Masken.Ini.
    again.Maske_Laden(data() + QStringLiteral("/F.msk"));
    EXPECT_EQ(FontToText(again.Text1), QStringLiteral("Arial; 25;-1;0;0;16711680;"));
}

TEST_F(MaskEditorTest, PositionAndUnsavedPanelsFollowTheCaret) {
    MaskenEdit editor;
    editor.Text1->setText(QStringLiteral("aaaaaaaa\r\nbbbbbbbb\r\ncccccccccccccccccccc"));
    editor.Text1->setSelStart(20);
    editor.TimerHinweise_Timer();
    EXPECT_EQ(panel(editor, "Position"), QStringLiteral(" 3 Zeile  21 / 40 Zeichen "));
    EXPECT_EQ(editor.StatusBar->panel(QStringLiteral("Position")).toolTipText(),
              QStringLiteral("3. Absatz   21 / 40 Zeichen"));
    EXPECT_EQ(panel(editor, "Saved"), QStringLiteral("*"));
}

TEST_F(MaskEditorTest, PreviewShowsTheFilledMaskAndPrintsItToPdf) {
    mask(QStringLiteral("Vorschau.msk"), "{Vorname} {Nachname} ,\r\n{Stra\xDF"
                                         "e}\r\n{PLZ} {Ort}\r\n");
    // Switches the comma clean-up on for this mask. MaskApply() would then give "Meier,", so the
    // blank that stays before the comma shows that the preview goes without it.
    IniWrite(settings(), QStringLiteral("MaskenFormatieren"), QStringLiteral("Vorschau"),
             QStringLiteral("1"));
    addressWindow().Liste().AddItem(kMeier);
    // The preview is filled from the current address, so adding the line to the list is not
    // enough; it has to be made current as well.
    addressWindow().Liste().setListIndex(0);
    MaskenEdit editor;
    editor.Maske_Laden(data() + QStringLiteral("/Vorschau.msk"));
    const QString filled = QStringLiteral("Hans Meier ,\r\nHauptstraße 5\r\n89073 Ulm");

    scriptedDialogs().answer(vbNo);
    editor.mnuVorschau_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Masken-Vorschau"));
    EXPECT_EQ(scriptedDialogs().last().text,
              filled + QStringLiteral("\r\n\r\nSoll die Vorschau gedruckt werden?"))
        << "the comma clean-up is not applied";
    // The whole style is compared here, since No has to be the default button: Enter must not
    // start printing.
    EXPECT_EQ(scriptedDialogs().last().style, vbYesNo + vbInformation + vbDefaultButton2);

    const QString pdf = dir() + QStringLiteral("/vorschau.pdf");
    // Set before the command runs, so that the print job goes into a file whose text can be read
    // back.
    printer().printToPdf(pdf);
    scriptedDialogs().answer(vbYes);
    editor.mnuVorschau_Click();
    // FontName() gives the name that was asked for, while font() holds the family really used,
    // Liberation Mono in place of Courier New.
    EXPECT_EQ(printer().FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(printer().font().family(), QStringLiteral("Liberation Mono"));
    const QString text = PdfText(pdf);
    // The lines are looked for one by one, so the test does not depend on how the text of the PDF
    // is put together between them.
    for (const char* line : {"Hans Meier ,", "Hauptstraße 5", "89073 Ulm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << text.toStdString();

    // Without a current address the field placeholders are empty.
    addressWindow().Liste().Clear();
    scriptedDialogs().answer(vbNo);
    editor.mnuVorschau_Click();
    // With empty fields the mask leaves two blanks, the comma and two lines without text. The
    // blanks and breaks around it are cut off, so just "," stands before the question.
    EXPECT_EQ(scriptedDialogs().last().text, QStringLiteral(",\r\n\r\nSoll die Vorschau gedruckt werden?"));
}

TEST_F(MaskEditorTest, TheMenuCommandShowsTheEditorModal) {
    bool shown = false;
    // The handler takes the place of the modal loop, which would otherwise wait for a user. It
    // checks the type of the form and closes it the way the menu does.
    setModalHandler([&](QWidget* form) {
        auto* editor = dynamic_cast<MaskenEdit*>(form);
        EXPECT_NE(editor, nullptr);
        if (editor) {
            shown = true;
            EXPECT_TRUE(editor->mnuEnde_Click());
        }
        return 0;
    });
    mnuMaskenEdit_Click();
    // The handler refers to the local `shown`, so it has to be removed before the test ends.
    setModalHandler({});
    // Without this the test would also pass if the command showed no form and the handler never
    // ran.
    EXPECT_TRUE(shown);
}
