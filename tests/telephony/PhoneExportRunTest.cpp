// The frame around the phone exports: prompts, keys, messages, capacities,
// and what a file that cannot be written brings.
#include "../exchange/ExportFixture.h"
#include "env/ErrorShow.h"
#include "env/RunState.h"
#include "platform/Codec.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "records/RecordsState.h"
#include "telephony/phone_exports/PhoneExportFormats.h"

#include <QDir>
#include <QFile>

namespace {

// Shares its name with the function under test, so inside the fixture the plain name means the
// class and the function needs the leading ::. Prompts are answered from the dialog script, which
// has to be filled before run() is called, in the order in which the export asks.
class PhoneExportRun : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        installErrorShow();
    }
    void TearDown() override {
        setErrorHandler({});
        ExportTest::TearDown();
    }
    // Drops the cache first, so the value is read anew from the file. The default text keeps a
    // missing key apart from one that is stored empty.
    QString family(const QString& key, const QString& section = {}) {
        inifile::cacheDrop();
        return IniRead(QString(), section, key, QStringLiteral("<fehlt>"));
    }
    QString dataFile(const QString& name) const { return dir() + u'/' + name; }
    void run(const char* entry) { ASSERT_TRUE(::PhoneExportRun(QString::fromUtf8(entry))); }
};

TEST_F(PhoneExportRun, CardServerPromptsKeysAndResult) {
    records({person(QStringLiteral("Hans"), QStringLiteral("Meier"),
                    {{9, QStringLiteral("Mob")}, {7, QStringLiteral("040 1")}})});
    // The blanks around the marker are dropped at once: the second prompt and the stored key both
    // show Mob.
    dialogsScript().answerText(QStringLiteral("  Mob  "));
    dialogsScript().answerText(QStringLiteral("d2.txt"));
    dialogsScript().answer(vbOK);
    run("mnuExportD2CardServer");
    const auto& calls = dialogsScript().calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].title, QStringLiteral("D2-CardServer-V1.0-Liste exportieren"));
    EXPECT_EQ(calls[0].text, QStringLiteral("Bitte geben Sie die Kennung für »") +
                                 addressWindow().Bezeichnung1(9).text() + QStringLiteral("« ein."));
    EXPECT_EQ(calls[0].helpTopic, 292);
    EXPECT_EQ(calls[1].text,
              QStringLiteral("Geben Sie bitte eine Exportdatei an.\r\n\r\nEs werden alle Rufnummern "
                             "exportiert in dessen »") +
                  addressWindow().Bezeichnung1(9).text() + QStringLiteral("« der Text »Mob« vorkommt."));
    EXPECT_EQ(calls[2].text, QStringLiteral("1 Nummern nach »") + dataFile(QStringLiteral("d2.txt")) +
                                 QStringLiteral("« exportiert."));
    EXPECT_EQ(calls[2].style, vbInformation);
    EXPECT_EQ(family(QStringLiteral("D2CardServerKennung")), QStringLiteral("Mob"));
    // The typed name had no folder; the export puts the data folder in front and stores the full
    // path.
    EXPECT_EQ(family(QStringLiteral("Export_D2Liste")), dataFile(QStringLiteral("d2.txt")));
    EXPECT_EQ(family(QStringLiteral("D2CardServerLast")), QStringLiteral("17.12.2026 14:05:09"));

    // The next run proposes the stored marker and file and tells the time since.
    setClock([] { return QDateTime(QDate(2026, 12, 17), QTime(14, 7, 9)); });
    // Clears the first run's calls as well, so counting starts again at 0. The clock stands 120
    // seconds after the stored 14:05:09, which makes 2,0 minutes.
    dialogsScript().clear();
    dialogsScript().answerText(QStringLiteral("Mob"));
    dialogsScript().cancel();
    run("mnuExportD2CardServer");
    ASSERT_EQ(dialogsScript().calls().size(), 2u);
    EXPECT_TRUE(
        dialogsScript().calls()[0].text.endsWith(QStringLiteral("\r\n\r\nLetzter Export vor 2,0 Minuten.")));
}

// The marker is stored once its prompt is confirmed, the file name only after the file prompt. A
// cancel between the two therefore leaves the new marker, no file key and no export file.
TEST_F(PhoneExportRun, CancelAtTheFileKeepsTheMarkerOnly) {
    records({person(QStringLiteral("Hans"), QStringLiteral("Meier"),
                    {{9, QStringLiteral("neu")}, {7, QStringLiteral("040 1")}})});
    dialogsScript().answerText(QStringLiteral("neu"));
    dialogsScript().cancel();
    run("mnuExportS25Explor");
    EXPECT_EQ(family(QStringLiteral("S25ExplorKennung")), QStringLiteral("neu"));
    EXPECT_EQ(family(QStringLiteral("S25ExplorFile")), QStringLiteral("<fehlt>"));
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("Verzalen_Exp.csv"))));
}

TEST_F(PhoneExportRun, ExplorerCapacityOfOneHundred) {
    // 100 just fits, and 102 rather than 101 is used because one surplus address could not show
    // whether the message repeats.
    for (const int count : {100, 102}) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << person(QString(), QStringLiteral("N%1").arg(i, 3, 10, QChar(u'0')),
                            {{9, QStringLiteral("Mob")}, {7, QStringLiteral("040 %1").arg(i)}});
        records(lines);
        dialogsScript().clear();
        dialogsScript().answerText(QStringLiteral("Mob"));
        dialogsScript().answerText(QStringLiteral("s25.csv"));
        // One answer for each surplus address, none at 100; the one after the loop is for the
        // result message.
        for (int i = 100; i < count; ++i)
            dialogsScript().answer(vbOK);
        dialogsScript().answer(vbOK);
        run("mnuExportS25Explor");
        EXPECT_EQ(dialogsScript().pending(), 0);
        const auto& calls = dialogsScript().calls();
        // Each address past the hundredth brings the message once more.
        for (int i = 100; i < count; ++i) {
            // Calls 0 and 1 are the two prompts, so the surplus messages begin at index 2: i = 100
            // is found at 2, i = 101 at 3.
            EXPECT_EQ(
                calls[size_t(2 + i - 100)].text,
                QStringLiteral("Das S25 kann leider nur 100 Nummern speichern. Bitte reduzieren Sie die mit "
                               "»Mob« gekennzeichneten Adressen."));
            EXPECT_EQ(calls[size_t(2 + i - 100)].style, vbExclamation);
        }
        EXPECT_EQ(calls.back().text, QStringLiteral("100 Nummern nach »") +
                                         dataFile(QStringLiteral("s25.csv")) +
                                         QStringLiteral("« exportiert."));
        // 101 line ends in both runs, one more than the numbers written: the surplus is left out
        // and the file is still finished.
        EXPECT_EQ(readBytes(dataFile(QStringLiteral("s25.csv"))).count("\r\n"), 101);
    }
}

// This format counts addresses, not numbers: the records hold a marker and no number and still
// fill the 500 places.
TEST_F(PhoneExportRun, PhoneBookEditorCapacityOfFiveHundredAddresses) {
    for (const int count : {500, 501}) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << person(QString(), QStringLiteral("N%1").arg(i), {{9, QStringLiteral("Mob")}});
        records(lines);
        dialogsScript().clear();
        dialogsScript().answerText(QStringLiteral("Mob"));
        dialogsScript().answerText(QStringLiteral("nokia.pbf"));
        if (count > 500) dialogsScript().answer(vbOK);
        dialogsScript().answer(vbOK);
        run("mnuExportNokiaTBE");
        EXPECT_EQ(dialogsScript().pending(), 0);
        EXPECT_EQ(dialogsScript().last().text, QStringLiteral("500 Adressen nach »") +
                                                   dataFile(QStringLiteral("nokia.pbf")) +
                                                   QStringLiteral("« exportiert."));
        EXPECT_EQ(readBytes(dataFile(QStringLiteral("nokia.pbf"))).count("\r\n"), 501);
    }
}

TEST_F(PhoneExportRun, UnwritableTargetFolderGoesToTheErrorDialog) {
    records({person(QStringLiteral("Hans"), QStringLiteral("Meier"),
                    {{9, QStringLiteral("Mob")}, {7, QStringLiteral("040 1")}})});
    // The folder fehlt is not created, so the file cannot be written there. run() still asks for
    // true: the failure shows in the error dialog, not in the return value.
    const QString missing = dir() + QStringLiteral("/fehlt/d2.txt");
    dialogsScript().answerText(QStringLiteral("Mob"));
    dialogsScript().answerText(missing);
    dialogsScript().answer(vbCancel);
    run("mnuExportD2CardServer");
    EXPECT_EQ(dialogsScript().pending(), 0);
    EXPECT_TRUE(dialogsScript().last().text.contains(QStringLiteral("Es ist ein Fehler aufgetreten. ")));
    // Neither the path nor the time of the last export is stored after a failure, so the next run
    // does not propose a file that could not be written.
    EXPECT_EQ(family(QStringLiteral("Export_D2Liste")), QStringLiteral("<fehlt>"));
    EXPECT_EQ(family(QStringLiteral("D2CardServerLast")), QStringLiteral("<fehlt>"));
}

// This export asks for no marker, only for the file, and it reports a failed write in its own
// message instead of the general error dialog. The status bar must be back at Bereit even then.
TEST_F(PhoneExportRun, CallMonitorTellsWhenTheFileCannotBeWritten) {
    records({person(QStringLiteral("Hans"), QStringLiteral("Meier"), {{7, QStringLiteral("040 1")}})});
    const QString missing = dir() + QStringLiteral("/fehlt/cpnumber.dat");
    dialogsScript().answerText(missing);
    dialogsScript().answer(vbOK);
    run("mnuExporISDNPowerMonitor");
    EXPECT_EQ(dialogsScript().last().text,
              QStringLiteral("Die Nummerndatei »") + missing +
                  QStringLiteral("« konnte nicht geschrieben werden.\r\nEs wurde keine Nummer übernommen."));
    EXPECT_EQ(addressWindow().StatusBar().panel(QStringLiteral("Status")).text(), QStringLiteral("Bereit"));
    // A run without new numbers writes nothing and says nothing.
    records({person(QStringLiteral("Leer"), QString(), {{7, QStringLiteral("privat")}})});
    // The only number field holds privat, which has no digits, so nothing is new and the file
    // prompt is the one dialog.
    dialogsScript().clear();
    dialogsScript().answerText(QStringLiteral("leer.dat"));
    run("mnuExporISDNPowerMonitor");
    EXPECT_EQ(dialogsScript().calls().size(), 1u);
    EXPECT_FALSE(QFile::exists(dataFile(QStringLiteral("leer.dat"))));
}

// This export takes the file and the record layout from an ini file and needs no prompt. The run
// fills in missing settings, keeps those already there, and adds its count and date.
TEST_F(PhoneExportRun, SpeedDialWritesItsKeysBackAndCountsTheRun) {
    const QString ini = dataFile(QStringLiteral("Export_Tk-Anlage.ini"));
    PhoneSystemExportIniPath = ini;
    // /bin/true does nothing and ends at once, so a program started through this key cannot
    // disturb the test.
    IniWrite(QString(), QStringLiteral("Verknüpfung"), QStringLiteral("PrgTxtEdit"),
             QStringLiteral("/bin/true"));
    IniWrite(ini, QStringLiteral("Allgemein"), QStringLiteral("Tk-Anlage"), QStringLiteral("&Anlage"));
    IniWrite(ini, QStringLiteral("Optionen"), QStringLiteral("Datei"), dataFile(QStringLiteral("k.txt")));
    // The record consists of the slot alone, so the output shows line by line which numbers were
    // exported and under which slot.
    IniWrite(ini, QStringLiteral("Daten"), QStringLiteral("Datensatz"), QStringLiteral("{$Speicher}"));
    IniWrite(ini, QStringLiteral("Optionen"), QStringLiteral("Export_13"), QStringLiteral("0"));
    records({person(QStringLiteral("A"), QStringLiteral("B"),
                    {{9, QStringLiteral("S5")}, {7, QStringLiteral("1")}, {13, QStringLiteral("2")}}),
             person(QStringLiteral("C"), QStringLiteral("D"), {{8, QStringLiteral("3")}})});
    run("mnuExportTKAnlage");
    // S5 gives slot 5, written as 05 by the format 00. The second address has no marker, so its
    // number gets the text for no slot, --. The number in field 13 is missing because Export_13 is
    // 0.
    EXPECT_EQ(readBytes(dataFile(QStringLiteral("k.txt"))), QByteArray("\r\n05\r\n--\r\n\r\n"));
    inifile::cacheDrop();
    // These keys were not set before, so the 1 is a default the run wrote; the 0 set for Export_13
    // must survive it.
    for (const char* key : {"Export_07", "Export_12", "Export_24", "Export_25", "Export_08"})
        EXPECT_EQ(IniRead(ini, QStringLiteral("Optionen"), QString::fromUtf8(key)), QStringLiteral("1"))
            << key;
    EXPECT_EQ(IniRead(ini, QStringLiteral("Optionen"), QStringLiteral("Export_13")), QStringLiteral("0"));
    EXPECT_EQ(IniRead(ini, QStringLiteral("Optionen"), QStringLiteral("Speicher_Format")),
              QStringLiteral("00"));
    EXPECT_EQ(IniRead(ini, QStringLiteral("Optionen"), QStringLiteral("Speicher_IsNull")),
              QStringLiteral("--"));
    EXPECT_EQ(
        IniRead(ini, QStringLiteral("Optionen"), QStringLiteral("Offset_07"), QStringLiteral("<fehlt>")),
        QStringLiteral("0"));
    EXPECT_EQ(
        IniRead(ini, QStringLiteral("Optionen"), QStringLiteral("Offset_08"), QStringLiteral("<fehlt>")),
        QStringLiteral("<fehlt>"));
    EXPECT_EQ(IniRead(ini, QStringLiteral("Allgemein"), QStringLiteral("StatAnzahl")), QStringLiteral("1"));
    EXPECT_EQ(IniRead(ini, QStringLiteral("Allgemein"), QStringLiteral("StatZuletzt")),
              QStringLiteral("17.12.2026 14:05"));
    EXPECT_TRUE(dialogsScript().calls().empty());

    // Slot mode: only addresses with "S", only numbers with a slot.
    IniWrite(ini, QStringLiteral("Optionen"), QStringLiteral("ChkOnlyS"), QStringLiteral("1"));
    // Offset -5 moves slot 3 to -2, which is no slot, so field 8 falls out while field 7 keeps 03.
    // A bare S has no slot number either, and the last address has no S at all.
    IniWrite(ini, QStringLiteral("Optionen"), QStringLiteral("Offset_08"), QStringLiteral("-5"));
    records({person(QStringLiteral("A"), QStringLiteral("B"),
                    {{9, QStringLiteral("S3")}, {7, QStringLiteral("1")}, {8, QStringLiteral("2")}}),
             person(QStringLiteral("C"), QStringLiteral("D"),
                    {{9, QStringLiteral("S")}, {7, QStringLiteral("3")}}),
             person(QStringLiteral("E"), QStringLiteral("F"), {{7, QStringLiteral("4")}})});
    run("mnuExportTKAnlage");
    EXPECT_EQ(readBytes(dataFile(QStringLiteral("k.txt"))), QByteArray("\r\n03\r\n\r\n"));
}

} // namespace

namespace {

// S5 and S05 are the same slot, since the number counts and not its spelling. The first address
// takes slot 5, the second and third each add a line, which makes two lines for three addresses.
TEST_F(PhoneExportRun, SpeedDialReportsEverySlotMetAgain) {
    const QString ini = dataFile(QStringLiteral("Export_Tk-Anlage.ini"));
    PhoneSystemExportIniPath = ini;
    IniWrite(ini, QStringLiteral("Allgemein"), QStringLiteral("Tk-Anlage"), QStringLiteral("&Anlage"));
    IniWrite(ini, QStringLiteral("Optionen"), QStringLiteral("Datei"), dataFile(QStringLiteral("k.txt")));
    records({person(QStringLiteral("A"), QStringLiteral("B"),
                    {{9, QStringLiteral("S5")}, {7, QStringLiteral("1")}}),
             person(QStringLiteral("C"), QStringLiteral("D"),
                    {{9, QStringLiteral("S5")}, {7, QStringLiteral("2")}}),
             person(QStringLiteral("E"), QStringLiteral("F"),
                    {{9, QStringLiteral("S05")}, {7, QStringLiteral("3")}})});
    // A single OK is enough, because the lines are gathered in one message.
    dialogsScript().answer(vbOK);
    run("mnuExportTKAnlage");
    ASSERT_EQ(dialogsScript().calls().size(), 1u);
    const DialogCall& report = dialogsScript().last();
    // The name is stored as &Anlage; the title shows it without the menu mark.
    EXPECT_EQ(report.title, QStringLiteral("Anlage"));
    EXPECT_EQ(report.style, vbExclamation);
    EXPECT_TRUE(report.text.startsWith(
        QStringLiteral("Speicher Nr.5 ist doppelt belegt.\r\nSpeicher Nr.5 ist doppelt belegt.")))
        << qPrintable(report.text);
    EXPECT_EQ(report.text.count(QStringLiteral("doppelt")), 2);
}

} // namespace
