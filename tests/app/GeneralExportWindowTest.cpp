// The general export in the real window on a real X display, worked with the
// keyboard: Ctrl+F3 opens it on the open file, F5 writes the standard export
// into the temp folder (byte for byte the golden file: the captions as header,
// one TAB-separated line per address, double quotes of fields as apostrophes,
// template code of fields as typed); Ctrl+S saves the schema, which Ctrl+O
// brings back in a fresh dialog unchanged; the mail program's quick export
// writes the .csv with its column names.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QThread>

#include <csignal>

using GeneralExportWindowTest = VerzalenTest;

namespace {

// The file of that name somewhere below the folder, "" while there is none.
QString findBelow(const QString& folder, const QString& name) {
    QDirIterator it(folder, {name}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

} // namespace

TEST_F(GeneralExportWindowTest, ExportSchemaAndQuickExportAsAUserDoesIt) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    const QString temp = dir() + "/tmp";
    QDir().mkpath(data);
    QDir().mkpath(temp);
    const QString file = data + "/Kunden.dat";
    writeBytes(file, readBytes(testenv::fixture("exchange/general/Adressen.dat")));

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data") << "TMP=" + temp);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(), {"/OrdnerDat=" + data, "Datei=" + file});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString main = display.waitForWindow("Export-Probe|Kunden", gone);
    ASSERT_FALSE(main.isEmpty()) << program.readAll().toStdString();
    const auto windows = [&](const QString& title) {
        return display.xdotool({"search", "--onlyvisible", "--name", title}).split('\n', Qt::SkipEmptyParts);
    };
    // The end question: a box over the dialog with the same title; Return
    // answers its default, "Nein".
    const auto answerEndQuestion = [&](const QString& dialog) {
        QString box;
        EXPECT_TRUE(waitUntil([&] {
            for (const QString& w : windows("^Allgemeiner Export$"))
                if (w != dialog) box = w;
            return !box.isEmpty() || gone();
        }));
        if (box.isEmpty()) return false;
        display.keys(box, {"Return"});
        return waitUntil([&] { return windows("^Allgemeiner Export$").size() == 1 || gone(); });
    };
    const auto openDialog = [&] {
        display.keys(main, {"ctrl+F3"});
        const QString dialog = display.waitForWindow("^Allgemeiner Export$", gone);
        EXPECT_FALSE(dialog.isEmpty()) << program.readAll().toStdString();
        QThread::msleep(800); // the delayed rebuild fills the templates
        return dialog;
    };

    QString dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    display.keys(dialog, {"F5"});
    ASSERT_TRUE(answerEndQuestion(dialog));
    const QString standard = findBelow(temp, "Korvins-Verzalen Export.txt");
    ASSERT_FALSE(standard.isEmpty());
    const QByteArray got = readBytes(standard);
    const QByteArray want = readBytes(testenv::fixture("exchange/general/Standard.txt"));
    if (qEnvironmentVariableIsSet("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT"))
        writeBytes(qEnvironmentVariable("VERZALEN_GENERAL_EXPORT_GOLDEN_OUT") + "/Standard.txt", got);
    EXPECT_EQ(got, want) << firstDifference(got, want);

    // The schema saved, then loaded into a fresh dialog and saved again: the same bytes.
    QString picker = display.keysForWindow(dialog, {"ctrl+s"}, "Export-Schema speichern", gone);
    ASSERT_FALSE(picker.isEmpty());
    display.type(picker, data + "/Probe.exp");
    display.keys(picker, {"Return"});
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(data + "/Probe.exp") || gone(); }));
    display.keys(dialog, {"Escape"});
    ASSERT_TRUE(waitUntil([&] { return windows("^Allgemeiner Export$").isEmpty() || gone(); }));

    dialog = openDialog();
    ASSERT_FALSE(dialog.isEmpty());
    picker = display.keysForWindow(dialog, {"ctrl+o"}, "Export-Schema laden", gone);
    ASSERT_FALSE(picker.isEmpty());
    display.type(picker, data + "/Probe.exp");
    display.keys(picker, {"Return"});
    ASSERT_TRUE(waitUntil([&] { return windows("Export-Schema laden").isEmpty() || gone(); }));
    picker = display.keysForWindow(dialog, {"ctrl+s"}, "Export-Schema speichern", gone);
    ASSERT_FALSE(picker.isEmpty());
    display.type(picker, data + "/Wieder.exp");
    display.keys(picker, {"Return"});
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(data + "/Wieder.exp") || gone(); }));
    EXPECT_EQ(readBytes(data + "/Wieder.exp"), readBytes(data + "/Probe.exp"));

    // "Export&schema", its last entry: the mail program's comma-separated file.
    for (const char* key : {"alt+s", "Up", "Return", "F5"}) {
        display.keys(dialog, {key});
        QThread::msleep(300); // the menu opens and closes in its own time
    }
    ASSERT_TRUE(answerEndQuestion(dialog));
    const QString csv = findBelow(temp, "Korvins-Verzalen Export.csv");
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_TRUE(readBytes(csv).startsWith(cp1252::encode(
        "Nachname,Vorname,Straße privat,Postleitzahl privat,Ort privat,Land privat,Telefon privat,"
        "Telefon privat 2,Mobiltelefon,Mobiltelefon 2,Fax privat,ISDN,Zusatz,E-Mail-Adresse,Geburtstag,"
        "Anrede,Webseite,\r\n")))
        << readBytes(csv).left(300).toStdString();
    display.keys(dialog, {"Escape"});

    ::kill(pid_t(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}
