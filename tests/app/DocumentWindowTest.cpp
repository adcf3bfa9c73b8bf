// The document dialog in the real window on a real X display: with
// Vorlagen.ini and an RTF template in the data folder, Ctrl+B opens
// "Dokument erstellen" and F5 writes the numbered document, filled for the
// current address, logs it and advances the counter.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QProcess>

#include <csignal>

using DocumentWindowTest = VerzalenTest;

// Prepares an address file, a counter of 42 and one template, then drives the program by keys sent
// to windows found by their titles. The waits for windows and for the log also end when the
// program is gone, so a crash fails the test without using up the full time. The results are read
// from disk while the program still runs, and SIGTERM ends it afterwards.
TEST_F(DocumentWindowTest, CtrlBThenF5WritesTheFilledNumberedDocument) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data + "/WordPost");
    const QString file = data + "/Kunden.dat";
    writeBytes(file, readBytes(testenv::fixture("main/Kunden.dat")));
    writeBytes(data + "/Vorlagen.ini",
               ("[def]\r\nDocNummer=42\r\nMinimieren=0\r\nDocOrdner=" + data + "/Dokumente\r\n").toUtf8());
    // The doubled backslashes are C++ escapes; in the file, \'df is the RTF form of ß in code page
    // 1252. The street's placeholder thus has to be recognised with the escape inside it, and the
    // value filled in has to be escaped again.
    writeBytes(data + "/WordPost/_Rechnung.rtf",
               "{\\rtf1\\ansi\\ansicpg1252 Rechnung -DokNr-\\par -Vorname- -Nachname-\\par -Stra\\'dfe-}");

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file, "#debug"});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Kunden", gone, 60000);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString()
                                 << display.xdotool({"search", "--onlyvisible", "--name", "."}).toStdString();
    display.keys(main, {"ctrl+b"});
    const QString dialog = display.waitForWindow("^Dokument erstellen$", gone);
    ASSERT_FALSE(dialog.isEmpty()) << program.readAll().toStdString();
    display.keys(dialog, {"F5"});

    // Where the desktop has no program for RTF the user is told so first.
    const QString log = data + "/Log_Dokumente.txt";
    // Yields the ids of the matching visible windows, one per line, or an empty string while no
    // message shows.
    const auto told = [&] {
        return display.xdotool({"search", "--onlyvisible", "--name", "^Verzalen$"}).trimmed();
    };
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(log) || !told().isEmpty() || gone(); }));
    // Return answers the message, and the log is awaited afterwards. The search may list several
    // windows, so the first id is taken.
    if (!QFile::exists(log)) display.keys(told().section(u'\n', 0, 0), {"Return"});
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(log) || gone(); }));

    const QString year = QString::number(QDate::currentDate().year());
    // The counter 42 is padded to five digits in the name, while the document's text gets it as
    // plain 42.
    const QString name = year + "_00042_Erika Mustermann (#00001) Rec.rtf";
    const QString document = data + "/Dokumente/" + name;
    ASSERT_TRUE(QFile::exists(document)) << QDir(data + "/Dokumente").entryList().join(", ").toStdString();
    EXPECT_EQ(readBytes(document),
              "{\\rtf1\\ansi\\ansicpg1252 Rechnung 42\\par Erika Mustermann\\par Hauptstra\\'dfe 5}");
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", document});
    ASSERT_TRUE(unrtf.waitForFinished(10000));
    EXPECT_TRUE(cp1252::decode(unrtf.readAllStandardOutput())
                    .contains("Rechnung 42\nErika Mustermann\nHauptstraße 5"));
    const QString logText = cp1252::decode(readBytes(log));
    // Cutting four characters removes .rtf, as the log names the document without its extension.
    EXPECT_TRUE(logText.endsWith("  Dokument-Nr.00042 an #00001 / Dokument: " + name.chopped(4) +
                                 " / Vorlage: _Rechnung\r\n"))
        << logText.toStdString();
    EXPECT_TRUE(cp1252::decode(readBytes(data + "/Vorlagen.ini")).contains("DocNummer=43\r\n"));

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
}
