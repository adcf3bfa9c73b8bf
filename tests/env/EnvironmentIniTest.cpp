/*
 * Exercises the environment functions and judges them by what they leave behind: INI entries, log
 * files, dialog texts and the arguments a started program receives. The fixture points the data
 * folder at the test's own folder, and a test then typically writes an INI entry, calls a function
 * and reads the effect back. Programs to be launched are replaced by a shell script that records
 * its arguments, so quoting and splitting show up literally. Global state such as ReadOnlyMode and
 * the regional probe is put back in TearDown, while environment variables are restored by scoped
 * objects.
 */
#include "common/EnvironmentChecks.h"
#include "common/ListHelpers.h"
#include "common/Programs.h"
#include "env/ActivityLog.h"
#include "env/Folders.h"
#include "env/ListLayout.h"
#include "env/ProgramOpeners.h"
#include "env/RegionalSettings.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/ScopedEnv.h"
#include "platform/VbError.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace {

class EnvironmentIniTest : public VerzalenTest {
protected:
    // The base class is set up first because dir() is used right after it to redirect the data
    // folder.
    void SetUp() override {
        VerzalenTest::SetUp();
        FoldersEnsure();
        m_folders.data(dir());
        ReadOnlyMode = 0;
    }
    // The resets belong here and not at the end of a test body, since a failing ASSERT leaves the
    // body early and would carry read-only mode or a made-up probe into the next test.
    void TearDown() override {
        ReadOnlyMode = 0;
        setRegionalProbe({});
        VerzalenTest::TearDown();
    }
    // A script that writes each of its arguments on a line of `out`.
    QString argumentRecorder(const QString& out) {
        // The blank in the script's name is deliberate: a caller that splits the command at blanks
        // without heeding the quotes would not find the program.
        const QString script = dir() + QStringLiteral("/zeige argumente.sh");
        // The list is written to a '.part' file and then renamed, so a waiting test sees either no
        // file or the whole one. Quoting "$@" keeps an argument with blanks on one line, and arg()
        // fills all three places marked %1.
        writeBytes(script,
                   QStringLiteral(
                       "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1.part'\nmv '%1.part' '%1'\n")
                       .arg(out)
                       .toUtf8());
        // Without the execute right the script could not be started by its path.
        QFile::setPermissions(script,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }
    // What the recorder wrote, once it has: a detached program ends in its own time.
    static QString recorded(const QString& out) {
        // EXPECT is used because ASSERT needs a function returning void. After a timeout the read
        // still happens and the caller's comparison fails as well.
        EXPECT_TRUE(waitForFile(out)) << out.toStdString();
        return QString::fromUtf8(readBytes(out));
    }

private:
    FolderRedirect m_folders;
};

// Answers as from a machine set to English: point as decimal sign, comma for grouping and month
// before day, so both the number and the date paragraph of the warning are due.
RegionalProbe englishProbe() {
    RegionalProbe p;
    p.thirdWithPoint0 = QStringLiteral(".3");
    p.thousandGrouped = QStringLiteral("1,000");
    p.sampleNumber = QStringLiteral("3,333.33");
    p.dateAccepted = true;
    p.dateWrittenBack = QStringLiteral("12/31/1997");
    p.todayShortDate = QStringLiteral("3/5/2026");
    return p;
}

} // namespace

TEST_F(EnvironmentIniTest, RegionalSettingsPassOnThisMachine) {
    // With no probe set, the check asks the real environment, so this test depends on the settings
    // the tests run under.
    EXPECT_EQ(RegionalSettingsCheck(1), QString());
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(EnvironmentIniTest, RegionalWarningTextAndReminder) {
    setRegionalProbe(englishProbe);
    // The entry "1" keeps the reminder switched on. The argument 0 below only returns the text,
    // while 1 also shows it and adds the question whether to go on being reminded.
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("LänderHinweis"), QStringLiteral("1"));
    const QString quiet = RegionalSettingsCheck(0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_TRUE(quiet.startsWith(QStringLiteral("Verzalen Version ")));
    EXPECT_TRUE(
        quiet.contains(QStringLiteral(" erwartet eine Ländereinstellung, wie sie im deutschsprachigen "
                                      "Gebiet üblich ist.\r\n\r\nAls Dezimaltrennzeichen")));
    EXPECT_TRUE(
        quiet.contains(QStringLiteral("Der Bruch 10000/3 wird z. B. als 3,333.33 formatiert.\r\n\r\n"
                                      "Als Datumsformat sollte die Form tt.mm.jjjj gewählt werden.")));
    EXPECT_TRUE(quiet.contains(QStringLiteral("Das heutige Datum wird z. B. als '3/5/2026' formatiert.")));
    EXPECT_TRUE(
        quiet.endsWith(QStringLiteral("Regions- und Sprachoptionen bzw. Ländereinstellungen vornehmen.")));
    EXPECT_FALSE(quiet.contains(QStringLiteral("Möchten Sie")));

    scriptedDialogs().answer(vbYes);
    const QString shown = RegionalSettingsCheck(1);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title,
              QStringLiteral("Verzalen - bitte Ländereinstellung überprüfen"));
    // 20 is vbYesNo (4) plus vbCritical (16).
    EXPECT_EQ(scriptedDialogs().last().style, 20);
    EXPECT_EQ(scriptedDialogs().last().text, shown);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("weiterhin angezeigt bekommen? Dieses wird empfohlen!")));
    EXPECT_EQ(IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("LänderHinweis")),
              QStringLiteral("1"));

    // Answering No stores "0". The next call still returns the text but opens no box, so the count
    // stays at the two boxes shown so far.
    scriptedDialogs().answer(vbNo);
    RegionalSettingsCheck(1);
    EXPECT_EQ(IniRead(QString(), QStringLiteral("Allgemein"), QStringLiteral("LänderHinweis")),
              QStringLiteral("0"));
    EXPECT_FALSE(RegionalSettingsCheck(1).isEmpty()); // the text still comes back
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u);  // but no box any more

    // One failed test alone: a decimal comma with a grouping apostrophe.
    setRegionalProbe({});
    // Starts from the machine's own answers, whose date part passes, and changes just the grouping
    // sign. The text may then complain about numbers but not about dates.
    RegionalProbe german = currentRegionalProbe();
    german.thousandGrouped = QStringLiteral("1'000");
    // Captured by value because the probe stays set until TearDown, when this local variable is
    // already gone.
    setRegionalProbe([german] { return german; });
    const QString number = RegionalSettingsCheck(0);
    EXPECT_TRUE(number.contains(QStringLiteral("Dezimaltrennzeichen")));
    EXPECT_FALSE(number.contains(QStringLiteral("Datumsformat")));
}

TEST_F(EnvironmentIniTest, TextEditorGetsThePathAsOneArgument) {
    const QString out = dir() + QStringLiteral("/args.txt");
    const QString script = argumentRecorder(out);
    // The entry holds a quoted program followed by an option. The file has to arrive as one
    // further argument after it, unsplit and unseen by a shell, although its name contains blanks
    // and a semicolon.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"),
             u'"' + script + QStringLiteral("\" --neu"));
    const QString file = dir() + QStringLiteral("/Mein Brief; rm x.txt");
    TextEditorOpen(file, 1); // waits for the editor's end
    EXPECT_EQ(QString::fromUtf8(readBytes(out)), QStringLiteral("--neu\n") + file + u'\n');
    // The old record must go first, or recorded() would find it at once and the comparison would
    // pass on the output of the earlier call.
    QFile::remove(out);
    // With 0 the editor is started without waiting, hence recorded() and not a direct read.
    TextEditorOpen(file, 0);
    EXPECT_EQ(recorded(out), QStringLiteral("--neu\n") + file + u'\n');
    // A Windows editor from a family INI written there, or none: $VISUAL, then $EDITOR.
    QFile::remove(out);
    // The Windows program name must be passed over. With VISUAL unset the choice falls to EDITOR,
    // whose value may carry options just like the INI entry.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"),
             QStringLiteral("NotePad.exe"));
    {
        ScopedEnv visual("VISUAL", std::nullopt);
        ScopedEnv editor("EDITOR", (u'"' + script + QStringLiteral("\" -e")).toUtf8());
        TextEditorOpen(file, 1);
    }
    EXPECT_EQ(QString::fromUtf8(readBytes(out)), QStringLiteral("-e\n") + file + u'\n');
    QFile::remove(out);
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"), QString());
    {
        ScopedEnv visual("VISUAL", (u'"' + script + u'"').toUtf8());
        // EDITOR names a program that does not exist, so a wrong order of preference would leave
        // no record behind.
        ScopedEnv editor("EDITOR", QByteArray("/kein/editor"));
        TextEditorOpen(file, 1);
    }
    EXPECT_EQ(QString::fromUtf8(readBytes(out)), file + u'\n');
}

TEST_F(EnvironmentIniTest, FileManagerTemplateWithFolderAndCaption) {
    const QString out = dir() + QStringLiteral("/fm.txt");
    const QString script = argumentRecorder(out);
    // Placeholders are matched in any case: {ordner}, {CAPTION} and, further down, {Ordner}. The
    // folder is passed in with quotes, which are taken off, and its blank does not split the
    // argument: "--root={ordner}" becomes the single line "--root=/daten/Meine Daten".
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"),
             u'"' + script + QStringLiteral("\" --root={ordner} --titel {CAPTION}"));
    FileManagerOpen(QStringLiteral("\"/daten/Meine Daten\""));
    EXPECT_EQ(recorded(out), QStringLiteral("--root=/daten/Meine Daten\n--titel\nVerzalen\n"));
    // A configured program that cannot be started leads to one message naming folder and program,
    // not to an exception.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"),
             QStringLiteral("/kein/dateimanager {Ordner}"));
    scriptedDialogs().answer(vbOK);
    EXPECT_NO_THROW(FileManagerOpen(dir()));
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().text,
              QStringLiteral("Der Ordner konnte nicht geöffnet werden: ") + dir() +
                  QStringLiteral("\r\n\r\nEs fehlt das Programm \"/kein/dateimanager\"."));
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("DateiManager"), QString());
}

// Without xdg-utils the folder and the file each get one message naming what
// could not be opened and the missing package; nothing is thrown, so no step
// runner raises its error report.
TEST_F(EnvironmentIniTest, AMissingDesktopOpenerIsNamedOnce) {
    // PATH points to a fresh empty folder, so no opener can be found by name, and the two unset
    // variables leave the text editor no other choice.
    ScopedEnv path("PATH", QFile::encodeName(testenv::freshDir(QStringLiteral("leer"))));
    ScopedEnv visual("VISUAL", std::nullopt);
    ScopedEnv editor("EDITOR", std::nullopt);
    const QString file = dir() + QStringLiteral("/Links.txt");
    // Wrapping the calls in std::function lets both openers, and both wait modes of the editor,
    // run through the same checks.
    const struct {
        std::function<void()> open;
        QString text;
    } cases[] = {
        {[&] { FileManagerOpen(dir()); },
         QStringLiteral("Der Ordner konnte nicht geöffnet werden: ") + dir()},
        {[&] { TextEditorOpen(file, 0); }, QStringLiteral("Die Datei konnte nicht geöffnet werden: ") + file},
        {[&] { TextEditorOpen(file, 1); }, QStringLiteral("Die Datei konnte nicht geöffnet werden: ") + file},
    };
    for (const auto& c : cases) {
        // Clearing per case makes the count of one refer to this call alone.
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK);
        EXPECT_NO_THROW(c.open());
        ASSERT_EQ(scriptedDialogs().calls().size(), 1u) << qPrintable(c.text);
        EXPECT_EQ(scriptedDialogs().last().text,
                  c.text + QStringLiteral("\r\n\r\nEs fehlt das Programm \"xdg-open\" (Paket xdg-utils)."));
    }
}

TEST_F(EnvironmentIniTest, GridLayoutComesBack) {
    QStandardItemModel model(2, 3);
    QTableView grid;
    grid.setModel(&model);
    grid.setSortingEnabled(true);
    // Nothing has been stored for this list yet, so the load falls back to the first column in
    // ascending order.
    ListLayoutLoad(grid, QStringLiteral("LstTest"));
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorSection(), 0); // sort key 1
    EXPECT_EQ(grid.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    grid.horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    grid.horizontalHeader()->resizeSection(0, 120);
    grid.horizontalHeader()->resizeSection(1, 45);
    ListLayoutSave(grid, QStringLiteral("LstTest"));
    // The stored sort key counts from 1 while Qt's sections count from 0, so section 2 is written
    // as "3". The order is stored as Qt's number, 1 for descending.
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("LstTest_SrtK")), QStringLiteral("3"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("LstTest_SrtO")), QStringLiteral("1"));

    // A second view on the same model knows nothing of the first one's header, so whatever it
    // shows after loading came from the INI.
    QTableView again;
    again.setModel(&model);
    ListLayoutLoad(again, QStringLiteral("LstTest"));
    EXPECT_EQ(again.horizontalHeader()->sortIndicatorSection(), 2);
    EXPECT_EQ(again.horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(again.horizontalHeader()->sectionSize(0), 120);
    EXPECT_EQ(again.horizontalHeader()->sectionSize(1), 45);
}

TEST_F(EnvironmentIniTest, ActivityLogLines) {
    // A fixed clock makes the time stamps predictable, so the log can be compared byte by byte.
    setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    const QString log = dir() + QStringLiteral("/Log_Umschlag.txt");
    // The entries cover one formatting rule after another. Outer blanks are trimmed; empty or
    // blank text gives a bare line end without a time stamp; a CR LF inside the text turns into a
    // blank while a lone CR stays; 1.5 is written with a decimal comma; and 1500 characters are
    // cut to 999.
    UseLogWrite(QStringLiteral("  Umschlag gedruckt für Müller  "), log);
    UseLogWrite(QString(), log);
    UseLogWrite(QStringLiteral("   "), log);
    UseLogWrite(QStringLiteral("Zeile 1\r\nZeile 2\rRest"), log);
    UseLogWrite(42, log);
    UseLogWrite(1.5, log);
    UseLogWrite(QString(1500, u'x'), log);
    // The umlauts are expected as single bytes (0xFC for ü), not as UTF-8.
    const QByteArray expected = QByteArray("05.03.2026 14:07:09  Umschlag gedruckt f\xfcr M\xfcller\r\n") +
                                "\r\n\r\n" + "05.03.2026 14:07:09  Zeile 1 Zeile 2\rRest\r\n" +
                                "05.03.2026 14:07:09  42\r\n" + "05.03.2026 14:07:09  1,5\r\n" +
                                "05.03.2026 14:07:09  " + QByteArray(999, 'x') + "\r\n";
    EXPECT_EQ(readBytes(log), expected);

    // A blank path writes to the program's own log in the data folder.
    UseLogWrite(QStringLiteral("Start"), QStringLiteral("   "));
    EXPECT_EQ(QFileInfo(UseLogDefaultPath()).path(), dir());
    EXPECT_TRUE(UseLogDefaultPath().endsWith(QStringLiteral(".use")));
    EXPECT_EQ(readBytes(UseLogDefaultPath()), QByteArray("05.03.2026 14:07:09  Start\r\n"));

    // Read-only runs write nothing; an unwritable target is no error.
    ReadOnlyMode = -1;
    UseLogWrite(QStringLiteral("nichts"), dir() + QStringLiteral("/neu.txt"));
    EXPECT_FALSE(QFileInfo::exists(dir() + QStringLiteral("/neu.txt")));
    ReadOnlyMode = 0;
    // First the folder is missing, then the target is itself a folder. Both calls just have to
    // return, as an exception would fail the test.
    UseLogWrite(QStringLiteral("nichts"), dir() + QStringLiteral("/fehlt/neu.txt"));
    UseLogWrite(QStringLiteral("nichts"), dir());
}
