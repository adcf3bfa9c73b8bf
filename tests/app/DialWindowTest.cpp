// Dialling in the real window on a real X display: Ctrl+W on an address with
// the phone 030 123456 opens "Telefonnummer wählen"; Return dials through a
// modem at the far end of a pty, which answers "OK"; Return on the message
// lets the program hang up; the dial log gains its line. The outside dialler
// starts the configured program with the number as one argument.
#include "../telephony/FakeModem.h"
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

using DialWindowTest = VerzalenTest;

namespace {

QByteArray record(const QByteArray& surname, const QByteArray& phone) {
    QList<QByteArray> f(36);
    f[1] = surname;
    f[2] = "Hans";
    f[7] = phone;
    QByteArray line;
    for (const QByteArray& v : f)
        line += v + '\t';
    return line + "\r\n";
}

} // namespace

TEST_F(DialWindowTest, ModemAndOutsideDiallerAsAUserDialsThem) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    FakeModem modem(true);
    ASSERT_FALSE(modem.device().isEmpty());
    const QString data = dir() + "/Daten";
    const QString config = dir() + "/config/Zadaziz-Ezovaduda";
    QDir().mkpath(data);
    QDir().mkpath(config);
    const QString file = data + "/Telefon.dat";
    writeBytes(file, "..Telefon\r\n" + record("Meier", "030 123456"));
    const QString argv = dir() + "/argv.txt";
    const QString script = dir() + "/waehler.sh";
    writeBytes(script,
               ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argv + "'\n").toUtf8());
    ::chmod(script.toLocal8Bit().constData(), 0755);
    writeBytes(config + "/Korvin.ini",
               cp1252::encode("[Allgemein]\r\nCOM2Dial=" + modem.device() +
                              "\r\nDialString=AT X3 DT0, ; Tonwahl mit einer 0 fürs Amt\r\n[Verzalen]\r\n"
                              "WählhilfeCode0=" +
                              script + " --nummer {Nummer}\r\nWählhilfeZeit0=0\r\n"));

    const auto start = [&](QProcess& program) {
        program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file});
        return program.waitForStarted(10000);
    };
    QProcess program;
    ASSERT_TRUE(start(program));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Telefon", gone);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    const QString dialog = display.keysForWindow(main, {"ctrl+w"}, "^Telefonnummer wählen$", gone);
    ASSERT_FALSE(dialog.isEmpty()) << program.readAll().toStdString();
    // The modem answers once it has read the dial command (reading it is
    // what makes it answer); the program asks the user to lift the receiver.
    // A Return that reaches the dialog before it takes keys is pressed again;
    // one that was taken shows on the line at once.
    const auto dialled = [&] { return modem.received().endsWith(";\r") || gone(); };
    for (int press = 0; press < 10 && !dialled(); ++press) {
        display.keys(dialog, {"Return"});
        waitUntil([&] { return !modem.received().isEmpty() || gone(); }, 3000);
    }
    ASSERT_TRUE(waitUntil(dialled));
    const QString ask = display.waitForWindow("^Telewahl$", gone);
    ASSERT_FALSE(ask.isEmpty()) << program.readAll().toStdString();
    EXPECT_EQ(modem.received(), QByteArray("AT X3 DT0,030123456;\r"));
    EXPECT_TRUE(display.keysUntilClosed(ask, {"Return"}, gone));
    ASSERT_TRUE(waitUntil([&] { return modem.received().endsWith("ATH0\r") || gone(); }));
    EXPECT_EQ(modem.received(), QByteArray("AT X3 DT0,030123456;\rATH0\r"));
    ASSERT_TRUE(waitUntil([&] {
        return display.xdotool({"search", "--onlyvisible", "--name", "^Telefonnummer wählen$"})
            .trimmed()
            .isEmpty();
    }));
    const QByteArray log = readBytes(data + "/Log_TeleWahl.txt");
    EXPECT_TRUE(log.endsWith("  Nr: 030 123456 / Adapter: " + modem.device().toUtf8() + "\r\n"))
        << log.constData();
    EXPECT_EQ(log.count("\r\n"), 1);

    // Once more with the outside dialler, chosen by typing the start of its
    // entry: the box completes it, and
    // "Wählen" is pressed by its letter (a Return would first take the
    // completion). Only plain letters are typed, since
    // xdotool types an umlaut by remapping a key for a moment, and on a busy
    // display the program reads the key after the mapping went back. Should
    // a letter still be lost, the program says the path is unknown; that
    // message is answered and the start typed again.
    const QString again = display.keysForWindow(main, {"ctrl+w"}, "^Telefonnummer wählen$", gone);
    ASSERT_FALSE(again.isEmpty());
    display.keys(again, {"Tab"});
    for (int round = 0; round < 3 && !QFileInfo::exists(argv); ++round) {
        const QString unknown = display.waitForWindow(
            "^Fehler im Programm", [] { return false; }, 0);
        if (!unknown.isEmpty()) display.keysUntilClosed(unknown, {"Return"}, gone);
        display.keys(again, {"ctrl+a"});
        display.type(again, "Externe T");
        display.keys(again, {"alt+w"});
        waitForFile(argv, 10000);
    }
    ASSERT_TRUE(waitForFile(argv, 20000)) << program.readAll().toStdString();
    // The dialler makes its file before it writes the arguments into it.
    waitUntil([&] { return readBytes(argv).count('\n') >= 2; }, 10000);
    EXPECT_EQ(readBytes(argv), QByteArray("--nummer\n030123456\n"));
    EXPECT_EQ(readBytes(data + "/Log_TeleWahl.txt").count("\r\n"), 2);
    program.terminate();
    program.waitForFinished(10000);
}
