// The picker in the real window on a real X display: a new address, its
// first-name box has the focus, "&Sonderzeichen..." is chosen from the menu
// as a user does it with the keyboard, "ä" and "ß" are taken from the German
// set and inserted; the address file saved at the end holds them.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QProcess>

#include <csignal>

using SpecialCharactersWindowTest = VerzalenTest;

TEST_F(SpecialCharactersWindowTest, InsertsIntoTheFieldBoxThatHadTheFocusAndTheFileHoldsIt) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data);
    const QString file = data + "/Kunden.dat";
    writeBytes(file, readBytes(testenv::fixture("main/Kunden.dat")));

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(),
                  {"/OrdnerDat=" + data, "Datei=" + file, "makro=NeueAdresse", "#debug"});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    ASSERT_TRUE(waitUntil([&] {
        return cp1252::decode(readBytes(data + "/Debug.txt")).contains("Timer: Makros out") || gone();
    }));
    const QString main = display.waitForWindow("Kunden", gone);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    // The new address's first-name box has the focus. Adresse > Bearbeiten >
    // (its last entry) Einfügen > Sonderzeichen...
    display.keys(main, {"alt+a", "b", "Up", "Right", "Return"});
    const QString picker = display.waitForWindow("Sonderzeichen einfügen", gone);
    ASSERT_FALSE(picker.isEmpty()) << program.readAll().toStdString();
    // The set "Deutsch" (the second), its first character ä, its last ß, then "&Einfügen".
    display.keys(picker, {"Tab", "Down", "space", "End", "space", "alt+e"});
    ASSERT_TRUE(waitUntil([&] {
        return display.xdotool({"search", "--onlyvisible", "--name", "Sonderzeichen einfügen"}).isEmpty();
    }));

    ::kill(pid_t(program.processId()), SIGTERM); // ends as a logout does: the address is saved
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
    const QList<QByteArray> lines = readBytes(file).split('\n');
    ASSERT_GE(lines.size(), 2);
    const QByteArray added = lines[lines.size() - 2];
    EXPECT_EQ(added.split('\t').value(2), QByteArray("\xE4\xDF")) << added.toStdString();
}
