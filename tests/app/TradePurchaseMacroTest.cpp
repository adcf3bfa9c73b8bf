// makro=eBayNeuerAnkaufZA run by the real program in a real X display: a
// synthetic purchase page put on the clipboard by xclip becomes the seller's
// address after the earlier ones, the person sheet goes through the print
// dialog into a PDF file, and AutoEnde=1 saves the file and ends the program.
#include "platform/Codec.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"
#include "support/XDisplay.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>

using TradePurchaseMacroTest = VerzalenTest;

TEST_F(TradePurchaseMacroTest, ClipboardPageBecomesTheSellerAndThePersonSheetIsPrinted) {
    XDisplay display;
    ASSERT_TRUE(display.start()) << "Xvfb could not start";
    const QString data = dir() + "/Daten";
    QDir().mkpath(data);
    const QString file = data + "/Handel.dat";
    const QByteArray before = readBytes(testenv::fixture("main/Kunden.dat"));
    writeBytes(file, before);
    const QString cases = testenv::fixture("trade/cases/kauf-fuenf-zeilen/");
    writeBytes(data + "/Import_Handel.ini", readBytes(testenv::fixture("trade/Import_Handel.ini")));
    writeBytes(data + "/Verzalen.ini", cp1252::encode("[Handel.dat]\r\nShopping=1\r\n"));
    writeBytes(data + "/eBay_Personenbogen_Ankauf.msk",
               cp1252::encode("Verkäufer: {Vorname} {Nachname}\r\n{Straße}\r\n{PLZ} {Ort}\r\n"));

    // The page goes onto the display's clipboard; xclip keeps serving it.
    QProcess clip;
    QStringList clipEnv = display.environment(dir() + "/config", dir() + "/data");
    clip.setEnvironment(clipEnv);
    clip.start("xclip", {"-selection", "clipboard", "-t", "UTF8_STRING", "-i", cases + "page.txt"});
    ASSERT_TRUE(clip.waitForFinished(10000));
    ASSERT_EQ(clip.exitCode(), 0);

    QProcess program;
    program.setEnvironment(display.environment(dir() + "/config", dir() + "/data"));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(testenv::programPath(),
                  {"/OrdnerDat=" + data, "Datei=" + file, "makro=eBayNeuerAnkaufZA", "AutoEnde=1"});
    ASSERT_TRUE(program.waitForStarted(10000));
    const auto gone = [&] { return processEnded(program); };
    const QString print = display.waitForWindow("^Drucken - Verzalen", gone, 60000);
    ASSERT_FALSE(print.isEmpty())
        << program.readAll().toStdString()
        << display.xdotool({"search", "--onlyvisible", "--name", "."}).toStdString();
    const QString pdf = dir() + "/Personenbogen.pdf";
    const QString save =
        display.keysForWindow(print, {"alt+d"}, "^Ausdruck als PDF-Datei speichern$", gone, 30000);
    ASSERT_FALSE(save.isEmpty()) << program.readAll().toStdString();
    display.keys(save, {"ctrl+a"});
    display.type(save, pdf);
    display.keys(save, {"Return"});
    ASSERT_TRUE(program.waitForFinished(60000)) << "the run did not end: " << program.readAll().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);

    // The earlier addresses as they were, then the seller.
    const QStringList lines = cp1252::decode(readBytes(file)).split("\r\n");
    const QStringList old = cp1252::decode(before).split("\r\n");
    ASSERT_GE(lines.size(), old.size() + 1) << program.readAll().toStdString();
    for (qsizetype i = 1; i < old.size() - 1; ++i)
        EXPECT_EQ(lines.at(i), old.at(i)) << "line " << i;
    const QStringList fields = lines.at(old.size() - 1).split(u'\t');
    const QString today = QDate::currentDate().toString("dd.MM.yyyy");
    QFile expected(cases + "expected.txt");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(expected.readAll()).split(u'\n')) {
        if (!line.startsWith("field ")) continue;
        const int n = line.mid(6, 2).toInt();
        QString want = line.mid(9);
        // The created-on and changed-on dates are the day of the run, the
        // index is the file's next one.
        if (n == 15 || n == 16) want = today;
        if (n == 23) continue;
        EXPECT_EQ(fields.value(n), want) << "field " << n;
    }
    EXPECT_FALSE(fields.value(23).isEmpty());

    ASSERT_TRUE(readBytes(pdf).startsWith("%PDF")) << "no person sheet was printed";
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Verkäufer: Max Mustermann"));
}
