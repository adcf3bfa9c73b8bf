// The document manager in the real window on a real X display: Ctrl+Alt+B
// lists the documents of the current address, found by the default masks
// that the first reading writes into Vorlagen.ini, and Ctrl+A, Ctrl+Y and
// OK move them into the desktop trash.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <csignal>

using DocumentManagerWindowTest = VerzalenTest;

TEST_F(DocumentManagerWindowTest, CtrlAltBListsTheDocumentsAndCtrlYMovesThemToTheTrash) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    const QString documents = data + "/Dokumente";
    QDir().mkpath(documents);
    const QString file = data + "/Kunden.dat";
    writeBytes(file, readBytes(testenv::fixture("main/Kunden.dat")));
    writeBytes(data + "/Vorlagen.ini", ("[def]\r\nDocNummer=42\r\nDocordner=" + documents + "\r\n").toUtf8());
    writeBytes(documents + "/2026_00041_Erika Mustermann (#00001) Rec.rtf", "a");
    writeBytes(documents + "/Mustermann Angebot.txt", "b");
    writeBytes(documents + "/Fremd (#00002).txt", "c");

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Kunden", gone, 60000);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    // The window reads this key on its release, with both modifiers still held.
    display.xdotool({"windowfocus", "--sync", main});
    for (const char* step :
         {"keydown ctrl", "keydown alt", "keydown b", "keyup b", "keyup alt", "keyup ctrl"})
        display.xdotool(QString::fromUtf8(step).split(u' '));
    const QString manager = display.waitForWindow("^Dokument suchen \\.\\.\\. Erika Mustermann$", gone);
    ASSERT_FALSE(manager.isEmpty()) << program.readAll().toStdString();
    const QString ini = cp1252::decode(readBytes(data + "/Vorlagen.ini"));
    EXPECT_TRUE(ini.contains("Suche_01=" + documents + "\\*{Nachname}*.*\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("Suche_02=" + documents + "\\*#{Index5}*.*\r\n")) << ini.toStdString();

    // The list is read a moment after the window shows.
    QTest::qWait(1500);
    display.keys(manager, {"ctrl+a"});
    QTest::qWait(500);
    display.keys(manager, {"ctrl+y"});
    const QString question = display.waitForWindow("^Dokument\\(e\\) löschen\\.\\.\\.$", gone);
    ASSERT_FALSE(question.isEmpty());
    display.keys(question, {"Return"});
    const QString trash = dir() + "/data/Trash/files";
    ASSERT_TRUE(waitUntil([&] { return QDir(trash).entryList(QDir::Files).size() == 2 || gone(); }))
        << QDir(documents).entryList(QDir::Files).join(", ").toStdString() << " | "
        << display.xdotool({"search", "--onlyvisible", "--name", "."}).toStdString() << " | "
        << program.readAll().toStdString();
    EXPECT_EQ(QDir(trash).entryList(QDir::Files, QDir::Name),
              (QStringList{"2026_00041_Erika Mustermann (#00001) Rec.rtf", "Mustermann Angebot.txt"}));
    EXPECT_EQ(readBytes(trash + "/Mustermann Angebot.txt"), "b");
    EXPECT_EQ(QDir(documents).entryList(QDir::Files), QStringList{"Fremd (#00002).txt"});

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
}
