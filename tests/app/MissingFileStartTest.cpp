// The real program in a real X display (Xvfb), started on a file that does
// not exist: the message is answered with Enter as a user would, and the run
// goes on with the default file — the job adds an address there, saves and
// ends, and the reservation is released.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

// A display of this test's own; the server ends with the test.
class XDisplay {
public:
    bool start() {
        for (int n = 91; n < 140; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            m_name = QStringLiteral(":%1").arg(n);
            m_server.start(QStringLiteral("Xvfb"),
                           {m_name, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
            if (!m_server.waitForStarted(5000)) return false;
            if (waitForFile(QStringLiteral("/tmp/.X11-unix/X%1").arg(n), 10000)) return true;
            m_server.kill();
            m_server.waitForFinished();
        }
        return false;
    }
    ~XDisplay() {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) m_server.kill();
    }
    QString name() const { return m_name; }

    // Runs xdotool on this display; its output.
    QString xdotool(const QStringList& arguments) const {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_name);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xdotool"), arguments);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace

using MissingFileStartTest = VerzalenTest;

TEST_F(MissingFileStartTest, TheRunGoesOnWithTheDefaultFileAfterTheMessage) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data);

    QProcess program;
    QStringList env = testenv::childEnvironment(dir() + "/config", dir() + "/data");
    env.removeIf(
        [](const QString& v) { return v.startsWith("QT_QPA_PLATFORM=") || v.startsWith("DISPLAY="); });
    env << "QT_QPA_PLATFORM=xcb"
        << "DISPLAY=" + display.name();
    program.setEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(),
                  {"/OrdnerDat=" + data, "Datei=" + data + "/Fehlt", "makro=NeueAdresse", "AutoEnde=1"});
    ASSERT_TRUE(program.waitForStarted(10000));

    QString box;
    ASSERT_TRUE(waitUntil(
        [&] {
            box = display.xdotool({"search", "--name", "Datei öffnen"}).section(u'\n', 0, 0);
            return !box.isEmpty() || program.state() == QProcess::NotRunning;
        },
        30000));
    ASSERT_FALSE(box.isEmpty()) << program.readAll().toStdString();
    display.xdotool({"windowfocus", "--sync", box});
    display.xdotool({"key", "--window", box, "Return"});
    display.xdotool({"key", "Return"});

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
