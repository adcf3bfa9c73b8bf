// The real program in a real X display (Xvfb), started on a file that does
// not exist: the message is answered with Enter as a user would, and the run
// goes on with the default file — the job adds an address there, saves and
// ends, and the reservation is released.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>

using MissingFileStartTest = VerzalenTest;

TEST_F(MissingFileStartTest, TheRunGoesOnWithTheDefaultFileAfterTheMessage) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data);

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(),
                  {"/OrdnerDat=" + data, "Datei=" + data + "/Fehlt", "makro=NeueAdresse", "AutoEnde=1"});
    ASSERT_TRUE(program.waitForStarted(10000));

    QString box;
    ASSERT_TRUE(waitUntil(
        [&] {
            box = display.xdotool({"search", "--onlyvisible", "--name", "Datei öffnen"}).section(u'\n', 0, 0);
            return !box.isEmpty() || processEnded(program);
        },
        30000));
    ASSERT_FALSE(box.isEmpty()) << program.readAll().toStdString();
    const auto ended = [&] { return processEnded(program); };
    EXPECT_TRUE(display.keysUntilClosed(box, {"Return"}, ended)) << "the message stayed";

    ASSERT_TRUE(program.waitForFinished(60000)) << "the run did not end";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines =
        cp1252::decode(readBytes(data + "/Verzalen.dat")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << "the default file holds its title line and the new address";
    EXPECT_GE(lines[1].count(u'\t'), 35); // a whole record line
    const QString netWatch = cp1252::decode(readBytes(data + "/NetWatch.ini"));
    EXPECT_TRUE(netWatch.contains("[UserJetzt_Verzalen.dat]\r\nUser=\r\n")) << netWatch.toStdString();
}
