// The real program, started offscreen with its own folders: the start form
// sets up the folders, honours /OrdnerDat= and #debug, and hands over.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

namespace {

QString textOf(const QString& path) {
    return cp1252::decode(readBytes(path));
}

} // namespace

using StartupTest = VerzalenTest;

TEST_F(StartupTest, StartSetsUpFoldersAndSwitchesTheDebugLogOn) {
    const QString configHome = dir() + "/config", dataHome = dir() + "/data";
    const QString data = dir() + "/Meine Daten";
    QDir().mkpath(data);
    ASSERT_TRUE(writeBytes(data + "/Debug.txt", "Zeile eines alten Laufs\r\n"));
    QProcess program;
    program.setEnvironment(testenv::childEnvironment(configHome, dataHome));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "#DEBUG"});
    ASSERT_TRUE(program.waitForStarted(10000));

    const QString family = configHome + "/Zadaziz-Ezovaduda/Korvin.ini";
    // Handed over: the folders are written and the old log is gone. Then the
    // main window's start-up runs to its end, which the debug log records.
    const auto loaded = [&] {
        const QString log = textOf(data + "/Debug.txt");
        return textOf(family).contains("OrdnerDat#=") && !log.contains("alten Laufs") &&
               log.contains("Main geladen");
    };
    // Without an event loop here, only a wait notices that the program ended.
    const auto running = [&] { return !processEnded(program); };
    waitUntil([&] { return loaded() || !running(); }, 60000);
    const bool stillRunning = running();
    program.kill();
    program.waitForFinished(5000);
    ASSERT_TRUE(stillRunning) << program.readAll().toStdString();
    EXPECT_TRUE(loaded()) << textOf(data + "/Debug.txt").toStdString();

    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(configHome + "/Zadaziz-Ezovaduda").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    const QString programFolder = QFileInfo(testenv::programPath()).absolutePath();
    // The folder keys come first; the main window's start-up adds its own after them.
    EXPECT_TRUE(textOf(family).startsWith("[Verzalen]\r\nOrdnerPrg=" + programFolder +
                                          "\r\nOrdnerDat#=" + data + "\r\n"))
        << textOf(family).toStdString();
    // The data folder was given: the default one is not made.
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/Zadaziz-Ezovaduda/Verzalen"));
    const QString log = textOf(data + "/Debug.txt");
    EXPECT_FALSE(log.contains("alten Laufs"));
}
