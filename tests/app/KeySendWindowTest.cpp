// Keys in the real window on a real X display: the outside dialler's program
// is a window of its own that takes keys; the number typed by the program
// reaches it, and keys meant for a window of another program are not sent.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using KeySendWindowTest = VerzalenTest;

TEST_F(KeySendWindowTest, TheNumberReachesTheStartedProgramOnly) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString receiver =
        QFileInfo(QStringLiteral(VERZALEN_FAULT_LIBRARY)).path() + "/verzalen_keyreceiver";
    ASSERT_TRUE(QFileInfo::exists(receiver));
    const QString data = dir() + "/Daten";
    const QString config = dir() + "/config/Zadaziz-Ezovaduda";
    QDir().mkpath(data);
    QDir().mkpath(config);
    QList<QByteArray> f(36);
    f[1] = "Meier";
    f[7] = "030 123456";
    QByteArray line;
    for (const QByteArray& v : f)
        line += v + '\t';
    const QString file = data + "/Telefon.dat";
    writeBytes(file, "..Telefon\r\n" + line + "\r\n");
    const QString typed = dir() + "/getippt.txt";
    // The dialler's window comes up and takes the focus in the seconds the
    // program waits; then the number and Enter. The wait is long enough for a
    // window to start on a loaded machine and for the test to take the focus
    // away from it in time: keys that reach it early end it before it is seen.
    writeBytes(config + "/Korvin.ini",
               cp1252::encode(
                   "[Allgemein]\r\nCOM2Dial=Externe Wählhilfe\r\n[Verzalen]\r\nWählhilfeCode0=" + receiver +
                   " " + typed + "\r\nWählhilfeZeit0=5000\r\nWählhilfeCode2={Nummer}~\r\n"));
    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Telefon", gone);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    display.keys(main, {"ctrl+w"});
    const QString dialog = display.waitForWindow("^Telefonnummer wählen$", gone);
    ASSERT_FALSE(dialog.isEmpty());
    display.keys(dialog, {"Return"});
    const QString window = display.waitForWindow("^Tastenempfang$", gone);
    ASSERT_FALSE(window.isEmpty()) << program.readAll().toStdString();
    display.xdotool({"windowfocus", "--sync", window});
    ASSERT_TRUE(waitForFile(typed, 20000)) << program.readAll().toStdString();
    EXPECT_EQ(readBytes(typed), QByteArray("030123456"));

    // With the focus on the program's own dialog no key is sent: the window
    // in front belongs to no program it started, and the user is told.
    QFile::remove(typed);
    ASSERT_TRUE(waitUntil([&] {
        return display.xdotool({"search", "--onlyvisible", "--name", "^Telefonnummer wählen$"}).isEmpty() ||
               gone();
    }));
    display.keys(main, {"ctrl+w"});
    const QString again = display.waitForWindow("^Telefonnummer wählen$", gone);
    ASSERT_FALSE(again.isEmpty());
    display.keys(again, {"Return"});
    const QString other = display.waitForWindow("^Tastenempfang$", gone);
    ASSERT_FALSE(other.isEmpty());
    display.xdotool({"windowfocus", "--sync", again});
    const QString told = display.waitForWindow("^Telewahl$", gone);
    EXPECT_FALSE(told.isEmpty()) << program.readAll().toStdString();
    display.keys(other, {"Return"});
    ASSERT_TRUE(waitForFile(typed, 20000));
    EXPECT_EQ(readBytes(typed), QByteArray());
    program.terminate();
    program.waitForFinished(10000);
}
