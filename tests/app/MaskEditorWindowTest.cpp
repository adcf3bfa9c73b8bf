// The mask editor in the real window on a real X display, as a user works
// it with the keyboard: Ctrl+J opens it, a mask is typed and saved into the
// data folder through the save dialog, opened again through the open
// dialog, and then brought back as the first recent mask (Ctrl+J inside the
// editor). The file holds the text in Windows-1252 with CR LF and nothing after
// its last line.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QProcess>

#include <csignal>

using MaskEditorWindowTest = VerzalenTest;

TEST_F(MaskEditorWindowTest, TypedSavedAndReopenedThroughTheRecentMasks) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data);
    const QString file = data + "/Kunden.dat";
    writeBytes(file, readBytes(testenv::fixture("main/Kunden.dat")));

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Kunden", gone);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    const auto closed = [&](const QString& title) {
        return waitUntil([&] {
            return display.xdotool({"search", "--onlyvisible", "--name", title}).isEmpty();
        });
    };

    display.keys(main, {"ctrl+j"});
    QString editor = display.waitForWindow("^Masken-Editor$", gone);
    ASSERT_FALSE(editor.isEmpty()) << program.readAll().toStdString();
    // The list has the focus first; Tab twice reaches the text box.
    display.keys(editor, {"Tab", "Tab"});
    display.type(editor, "Herr {Nachname}");
    display.keys(editor, {"Return"});
    // ASCII only: xdotool now and then drops a character outside ASCII on a
    // loaded machine; how umlauts are stored is checked in the editor's own tests.
    display.type(editor, "Gruesse [1]");
    display.keys(editor, {"ctrl+s"});
    const QString save = display.waitForWindow("Verzalen-Maske speichern unter", gone);
    ASSERT_FALSE(save.isEmpty()) << program.readAll().toStdString();
    display.type(save, data + "/Probe.msk");
    display.keys(save, {"Return"});
    ASSERT_FALSE(display.waitForWindow("^Masken-Editor \\(Probe\\)$", gone).isEmpty());
    display.keys(editor, {"Escape"});
    ASSERT_TRUE(closed("Masken-Editor"));

    const QByteArray expected = "Herr {Nachname}\r\nGruesse [1]";
    EXPECT_EQ(readBytes(data + "/Probe.msk"), expected);

    // Saving leaves the recent masks alone: the mask is opened through the open dialog first.
    display.keys(main, {"ctrl+j"});
    editor = display.waitForWindow("^Masken-Editor$", gone);
    ASSERT_FALSE(editor.isEmpty());
    display.keys(editor, {"ctrl+o"});
    const QString open = display.waitForWindow("Verzalen-Maske öffnen", gone);
    ASSERT_FALSE(open.isEmpty()) << program.readAll().toStdString();
    display.type(open, data + "/Probe.msk");
    display.keys(open, {"Return"});
    ASSERT_FALSE(display.waitForWindow("^Masken-Editor \\(Probe\\)$", gone).isEmpty());
    display.keys(editor, {"Escape"});
    ASSERT_TRUE(closed("Masken-Editor"));

    display.keys(main, {"ctrl+j"});
    editor = display.waitForWindow("^Masken-Editor$", gone);
    ASSERT_FALSE(editor.isEmpty());
    display.keys(editor, {"ctrl+j"});
    EXPECT_FALSE(display.waitForWindow("^Masken-Editor \\(Probe\\)$", gone).isEmpty())
        << "the first recent mask loads";
    display.keys(editor, {"Escape"});
    ASSERT_TRUE(closed("Masken-Editor"));
    EXPECT_EQ(readBytes(data + "/Probe.msk"), expected) << "opened and closed unchanged";

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}
