// makro=sammellast2dta run by the real program in a real X display: two
// collections become their DTAUS files, the report is printed and logged, the
// collections move into the temp folder, the home-banking program starts and
// the program ends. Without a print queue the report goes into a PDF beside
// the log without a dialog, since nobody is there to answer one.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>

using DirectDebitsMacroTest = VerzalenTest;

// Lays out data, config and temp folders below the test's own directory, runs the program once
// over them and judges the run by what it left on disk. Nothing is typed or clicked: the two
// arguments start the job, and the program has to end by itself. The checks after the exit read
// the DTAUS files, the moved collections, the log, the file written by the home-banking script and
// the PDF.
TEST_F(DirectDebitsMacroTest, TwoCollectionsConvertedPrintedLoggedMovedAndHandedOn) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    // The blanks here and in the script's name below show whether a path survives the argument and
    // the ini entry without being split.
    const QString data = dir() + "/Daten mit Blank";
    const QString config = dir() + "/config";
    const QString temp = dir() + "/tmp";
    QDir().mkpath(data);
    QDir().mkpath(config + "/Zadaziz-Ezovaduda");
    QDir().mkpath(temp);
    const QString fixture = testenv::fixture("dtaus/two_files/");
    const QStringList collections = {"Sammellast-0002_Lang.txt", "sammellast-0003_Leer.txt"};
    // Copies, because the run moves its input away and the fixtures have to stay.
    for (const QString& name : collections)
        ASSERT_TRUE(QFile::copy(fixture + name, data + "/" + name));
    const QString started = dir() + "/homebanking-started";
    const QString homeBanking = dir() + "/home banking.sh";
    // The redirection creates the file even when the script gets no arguments, so its mere
    // existence proves the start.
    writeBytes(homeBanking, ("#!/bin/sh\necho \"$@\" > '" + started + "'\n").toUtf8());
    QFile::setPermissions(homeBanking, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeBytes(config + "/Zadaziz-Ezovaduda/Korvin.ini",
               cp1252::encode("[Verknüpfung]\r\nHomeBanking=" + homeBanking + "\r\n"));

    QProcess program;
    QStringList env = display.environment(config, dir() + "/data");
    env << "TMPDIR=" + temp;
    program.setEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "makro=sammellast2dta"});
    ASSERT_TRUE(program.waitForStarted(10000));

    ASSERT_TRUE(program.waitForFinished(60000)) << "the run did not end: " << program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);

    const QByteArray today = QDate::currentDate().toString("ddMMyy").toLatin1();
    for (const QString& out :
         {QStringLiteral("DTAus-0002_Lang.txt"), QStringLiteral("DTAus-0003_Leer.txt")}) {
        QByteArray want = readBytes(fixture + out + ".expected");
        // The stored expectation has a date at bytes 50 to 55 that depends on the day of the run:
        // 3 April 2024 gives 030424. Six bytes replace six, so the later offsets stay put.
        want.replace(50, 6, today);
        EXPECT_EQ(readBytes(data + "/" + out), want) << out.toStdString();
    }
    for (const QString& name : collections) {
        EXPECT_FALSE(QFile::exists(data + "/" + name));
        QDirIterator moved(temp, {name}, QDir::Files, QDirIterator::Subdirectories);
        EXPECT_TRUE(moved.hasNext()) << name.toStdString() << " is not in the temp folder";
    }
    const QString log = cp1252::decode(readBytes(data + "/Log_Lastschriften_eingereicht_" +
                                                 QString::number(QDate::currentDate().year()) + ".txt"));
    EXPECT_TRUE(log.contains("DTA-Sammellastschriften " + data + "/DTAus-0002_Lang.txt"))
        << log.toStdString();
    EXPECT_TRUE(QFile::exists(started)) << "the home-banking program was not started";
    const QStringList pdfs = QDir(data).entryList({"DTA-Sammellastschriften_*.pdf"}, QDir::Files);
    // Stops here on an empty list, since first() below needs an entry.
    ASSERT_EQ(pdfs.size(), 1) << "no report PDF beside the log";
    const QString pdf = data + "/" + pdfs.first();
    EXPECT_TRUE(readBytes(pdf).startsWith("%PDF"));
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("DTA-Sammellastschriften vom"));
}
