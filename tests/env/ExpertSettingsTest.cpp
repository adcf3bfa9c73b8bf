/*
 * Drives the SettingsSpecial dialog with scripted answers and checks the boxes shown, the INI
 * entries written and the side effects on printer and file rights. A run first shows an
 * explanation, then an input box, and after that whatever the typed line calls for. The fixture
 * redirects the folders and sets the global paths, and its type() queues the answers to the first
 * two boxes. Answers are used up in order, so a test has to queue those for later boxes after
 * calling type().
 */
#include "env/ExpertSettings.h"
#include "env/HomepageOpen.h"
#include "env/ProgramVersion.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "support/FolderRedirect.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QUrl>

namespace {
// The open address file as the records would hand it to the environment.
QString DataFilePath;
} // namespace

namespace {

const QString kTitle = QStringLiteral("Einstellungen spezial");

class ExpertSettingsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // The source reads DataFilePath when it is called, so the path assigned a few lines
        // further down is the one it returns.
        OpenAddressFilePathSourceSet([] { return DataFilePath; });
        // The folders must be redirected before DataFolder() is asked for the two paths below.
        m_folders.under(dir());
        ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
        DataFilePath = DataFolder() + QStringLiteral("/Verzalen.dat");
    }
    void TearDown() override {
        // These are globals that outlive the fixture, so they are emptied for the tests that
        // follow.
        ProgramIniPath.clear();
        DataFilePath.clear();
        VerzalenTest::TearDown();
    }
    // The explanation is answered, then the typed line.
    void type(const QString& line) {
        scriptedDialogs().answer(vbOK);
        scriptedDialogs().answerText(line);
    }
    // Index 0 is the explanation, 1 the input box and 2 the first box after it. at() throws when
    // there were fewer boxes, which fails the test instead of reading past the end.
    const DialogCall& box(size_t i) const { return scriptedDialogs().calls().at(i); }

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(ExpertSettingsTest, CancelOrEmptyEndsWithoutAnotherMessage) {
    // Cancelling and typing only blanks must end alike: false as the result and no third box.
    for (bool cancel : {true, false}) {
        scriptedDialogs().clear();
        scriptedDialogs().answer(vbOK);
        if (cancel)
            scriptedDialogs().cancel();
        else
            scriptedDialogs().answerText(QStringLiteral("   "));
        EXPECT_FALSE(SettingsSpecial());
        ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
        EXPECT_EQ(box(0).title, kTitle);
        EXPECT_TRUE(box(0).text.startsWith(QStringLiteral("Sie möchten spezialle Einstellungen vornehmen?")));
        EXPECT_EQ(box(1).kind, QStringLiteral("InputBox"));
    }
}

TEST_F(ExpertSettingsTest, GeneralFormWritesAndReportsOldAndNewValue) {
    IniWrite({}, {}, QStringLiteral("Farbe"), QStringLiteral("rot"));
    // Empty file and section stand for the defaults, the same ones the IniWrite above uses. The
    // value reads back as "blau" without its blanks and the fifth part is ignored, yet the message
    // quotes the line exactly as typed.
    type(QStringLiteral(";;Farbe;  blau  ;egal"));
    scriptedDialogs().answer(vbNo);
    // True is returned because a value was changed. Answering No only declines the printout.
    EXPECT_TRUE(SettingsSpecial());
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("Farbe")), QStringLiteral("blau"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 3u);
    EXPECT_EQ(
        box(2).text,
        QStringLiteral("Entsprechend Ihrer Eingabe\r\n\r\n»;;Farbe;  blau  ;egal«\r\n\r\nwurde der Wert "
                       "von\r\n\r\n»rot«\r\n\r\nin\r\n\r\n»blau«\r\n\r\ngeändert.\r\n\r\n"
                       "Wünschen Sie einen Ausdruck?"));
    EXPECT_EQ(box(2).style, vbYesNo + vbDefaultButton2 + vbInformation);
}

TEST_F(ExpertSettingsTest, PrintOutOfTheChange) {
    // Shared ownership lets the test read the recording while the printer holds it as its backend.
    auto recording = std::make_shared<RecordingBackend>();
    printer().reset();
    printer().setBackend(recording);
    setClock([] { return CDate(QStringLiteral("05.03.2026 14:07:09")); });
    ProgramVersion();
    type(QStringLiteral(";Allgemein;MwSt;7"));
    scriptedDialogs().answer(vbYes);
    EXPECT_TRUE(SettingsSpecial());
    printer().reset();
    EXPECT_EQ(recording->documentsEnded(), 1);
    const QStringList texts = recording->texts();
    // ASSERT stops the test here if there are too few texts, since the next lines access them by
    // index.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Einstellung Spezial Korvins-Verzalen Version ") + VersionText);
    // The printed time leaves out the seconds of the clock set above, 14:07:09.
    EXPECT_EQ(texts[1], QStringLiteral("Datum 05.03.2026 14:07"));
    EXPECT_TRUE(texts.contains(QStringLiteral("»;Allgemein;MwSt;7«")));
    EXPECT_EQ(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("MwSt")), QStringLiteral("7"));
}

TEST_F(ExpertSettingsTest, LineWithoutKeyIsRejected) {
    // The switch word counts only when it is the whole line. Here the line is split instead and
    // has no key, so it is refused and DebugMode must stay unset.
    type(QStringLiteral("+debug;x"));
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(SettingsSpecial());
    EXPECT_EQ(box(2).text, QStringLiteral("Überprüfen Sie bitte noch einmal Ihre Eingabe »+debug;x«."));
    EXPECT_EQ(box(2).style, vbCritical);
    EXPECT_TRUE(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("DebugMode")).isEmpty());
}

TEST_F(ExpertSettingsTest, SwitchWords) {
    // The file name "PROGRAM" is just a marker that the loop replaces with ProgramIniPath. The
    // debug switch goes to the default INI, the shopping switch to the program's INI, in a section
    // named after the address file.
    const struct {
        const char* typed;
        QString file, section, key, value;
        const char* messageStart;
    } cases[] = {
        {" +DEBUG ",
         {},
         QStringLiteral("Allgemein"),
         QStringLiteral("DebugMode"),
         QStringLiteral("1"),
         "Der Debug-Modus wurde aktiviert."},
        {"-debug",
         {},
         QStringLiteral("Allgemein"),
         QStringLiteral("DebugMode"),
         QStringLiteral("0"),
         "Der Debug-Modus wurde deaktiviert."},
        {"+shopping", QStringLiteral("PROGRAM"), QStringLiteral("Verzalen.dat"), QStringLiteral("Shopping"),
         QStringLiteral("1"), "Die Adress-Datei »"},
        {"-Shopping", QStringLiteral("PROGRAM"), QStringLiteral("Verzalen.dat"), QStringLiteral("Shopping"),
         QStringLiteral("0"), "Die Adress-Datei »"},
    };
    for (const auto& c : cases) {
        scriptedDialogs().clear();
        type(QString::fromLatin1(c.typed));
        scriptedDialogs().answer(vbOK);
        // Switch words return false even though they write an entry; true is reserved for the
        // general form.
        EXPECT_FALSE(SettingsSpecial()) << c.typed;
        const QString file = c.file == QLatin1String("PROGRAM") ? ProgramIniPath : c.file;
        EXPECT_EQ(IniRead(file, c.section, c.key), c.value) << c.typed;
        ASSERT_EQ(scriptedDialogs().calls().size(), 3u) << c.typed;
        EXPECT_TRUE(box(2).text.startsWith(QString::fromUtf8(c.messageStart))) << box(2).text.toStdString();
    }
    // The dialogs are cleared only at the start of a pass, so box(2) still belongs to the last
    // case, "-Shopping".
    EXPECT_TRUE(box(2).text.contains(QStringLiteral("« wurde für den eBay-Handel deaktiviert.")));
}

TEST_F(ExpertSettingsTest, WriteTestReportsTheFamilyIni) {
    type(QStringLiteral("schreibtest"));
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(SettingsSpecial());
    EXPECT_EQ(box(2).text, QStringLiteral("Der Schreib-/Lesetest für Einstellungen in\r\n ") +
                               ConfigFolder() + QStringLiteral("/Korvin.ini\r\nist in Ordnung."));
    // The test entry stays in the INI afterwards, which shows that something was really written.
    EXPECT_FALSE(IniRead({}, QStringLiteral("Allgemein"), QStringLiteral("Schreibtest")).isEmpty());
}

TEST_F(ExpertSettingsTest, WriteProtectionOffAsksFirstAndTouchesOnlyOwnProtectedFiles) {
    const QString locked = DataFolder() + QStringLiteral("/Verzalen.dat");
    const QString lockedIni = ConfigFolder() + QStringLiteral("/Korvin.ini");
    const QString otherIni = ConfigFolder() + QStringLiteral("/Fremd.ini");
    // Two of the program's own files and one foreign INI are made read-only. The foreign one lies
    // in the same folder as Korvin.ini, so it can only be told apart by its name.
    for (const QString& p : {locked, lockedIni, otherIni}) {
        ASSERT_TRUE(writeBytes(p, {}));
        QFile::setPermissions(p, QFileDevice::ReadOwner);
    }
    const QStringList found = writeProtectedOwnFiles();
    EXPECT_TRUE(found.contains(locked));
    EXPECT_TRUE(found.contains(lockedIni));
    EXPECT_FALSE(found.contains(otherIni));

    type(QStringLiteral("-R"));
    scriptedDialogs().answer(vbNo);
    EXPECT_FALSE(SettingsSpecial());
    // After No the files have to be as they were, so the question must come before any change.
    EXPECT_FALSE(QFile::permissions(locked) & QFileDevice::WriteOwner);

    // Without clearing, the box numbers would go on from the first run. Now box(2) is the question
    // and box(3) the closing message.
    scriptedDialogs().clear();
    type(QStringLiteral("-r"));
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answer(vbOK);
    EXPECT_FALSE(SettingsSpecial());
    EXPECT_TRUE(QFile::permissions(locked) & QFileDevice::WriteOwner);
    EXPECT_TRUE(QFile::permissions(lockedIni) & QFileDevice::WriteOwner);
    EXPECT_FALSE(QFile::permissions(otherIni) & QFileDevice::WriteOwner);
    EXPECT_EQ(box(3).text,
              QStringLiteral("Es wurde versucht den Schreibschutz zu entfernen.\r\n\r\nBitte beenden Sie "
                             "jetzt das Programm und starten Sie es neu."));
    // The foreign file was rightly left read-only, so the test gives it back its write permission
    // itself.
    QFile::setPermissions(otherIni, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(ExpertSettingsTest, WebPagesByKindInAnyCase) {
    QStringList opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    IniWrite({}, QStringLiteral("Allgemein"), QStringLiteral("Homepage"),
             QStringLiteral("https://example.org/"));
    for (const char* kind : {"HOME", "Home", "home", "Download", "sonstwas"})
        HomepageOpen(QString::fromLatin1(kind));
    // The opener refers to the local list, so it is taken out before that list goes out of scope.
    shell::setOpener({});
    // Five kinds lead to four pages: HOME matches in any case, and the unknown "sonstwas" opens
    // nothing. The page name is appended to the address from the INI.
    EXPECT_EQ(opened, QStringList({QStringLiteral("https://example.org/index.htm"),
                                   QStringLiteral("https://example.org/index.htm"),
                                   QStringLiteral("https://example.org/index.htm"),
                                   QStringLiteral("https://example.org/download.htm")}));
}
