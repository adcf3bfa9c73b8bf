// The printer "PDF-Datei": listed after the print system's queues, it asks
// for the file when a document starts and writes nothing when asked for none.
#include "platform/PrinterPdfFile.h"
#include "platform/Printer.h"
#include "platform/VbError.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QFile>

class PdfFilePrinterTest : public VerzalenTest {
protected:
    void TearDown() override {
        setInstalledPrinters(std::nullopt);
        VerzalenTest::TearDown();
    }
};

TEST_F(PdfFilePrinterTest, ComesLastAmongTheSystemsPrinters) {
    setInstalledPrinters(std::nullopt);
    const QList<PrinterInfo> all = Printers();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.last().deviceName, QStringLiteral("PDF-Datei"));
    EXPECT_EQ(all.last().port, QStringLiteral("Datei"));
    // Every other entry is a print system queue with its device URI as port.
    for (qsizetype i = 0; i + 1 < all.size(); ++i)
        EXPECT_FALSE(all[i].deviceName.isEmpty());
}

TEST_F(PdfFilePrinterTest, AsksForTheFileAndACancelledDialogWritesNothing) {
    setInstalledPrinters(QList<PrinterInfo>{pdfFilePrinter()});
    Printer p;
    EXPECT_EQ(p.DeviceName(), QStringLiteral("PDF-Datei"));
    EXPECT_GT(p.ScaleWidth(), 0); // measures before any file is known
    scriptedDialogs().cancel();
    try {
        p.Print(QStringLiteral("x"));
        ADD_FAILURE() << "printed without a file";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 32755);
    }
    EXPECT_FALSE(p.documentOpen());
    const QString path = dir() + QStringLiteral("/a.pdf");
    scriptedDialogs().answerText(path);
    p.Print(QStringLiteral("Hallo"));
    EXPECT_FALSE(QFile::exists(path)); // written when the document ends
    p.EndDoc();
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("SaveFile"));
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Ausdruck als PDF-Datei speichern"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    p.reset();
}

TEST_F(PdfFilePrinterTest, APrintRunAsksOnceAndWritesTheDocumentsItEndedIntoOneFile) {
    setInstalledPrinters(QList<PrinterInfo>{pdfFilePrinter()});
    Printer p;
    const QString path = dir() + QStringLiteral("/lauf.pdf");
    scriptedDialogs().clear();
    scriptedDialogs().answerText(path);
    {
        PrintRun run(p);
        p.Print(QStringLiteral("Blatt1"));
        p.EndDoc();
        EXPECT_FALSE(QFile::exists(path)) << "written when the run ends";
        p.Print(QStringLiteral("Verworfen"));
        p.KillDoc(); // a sheet thrown away drops only itself
        p.Print(QStringLiteral("Blatt2a"));
        p.NewPage();
        p.Print(QStringLiteral("Blatt2b"));
        p.EndDoc();
        p.Print(QStringLiteral("Offen")); // not ended when the run ends: not printed
        run.end();
    }
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_FALSE(p.documentOpen());
    const QStringList pages = PdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3) << PdfText(path).toStdString();
    EXPECT_EQ(pages[0].trimmed(), QStringLiteral("Blatt1"));
    EXPECT_EQ(pages[1].trimmed(), QStringLiteral("Blatt2a"));
    EXPECT_EQ(pages[2].trimmed(), QStringLiteral("Blatt2b"));

    // A cancelled dialog is not asked again within the run; the next run asks.
    scriptedDialogs().clear();
    scriptedDialogs().cancel();
    {
        PrintRun run(p);
        for (int i = 0; i < 3; ++i) {
            try {
                p.Print(QStringLiteral("x"));
                ADD_FAILURE() << "printed without a file";
            } catch (const VbError& e) {
                EXPECT_EQ(e.number(), 32755);
            }
        }
    }
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u);
    scriptedDialogs().answerText(dir() + QStringLiteral("/zwei.pdf"));
    {
        PrintRun run(p);
        p.Print(QStringLiteral("y"));
        p.EndDoc();
    }
    EXPECT_TRUE(QFile::exists(dir() + QStringLiteral("/zwei.pdf")));
    p.reset();
}
