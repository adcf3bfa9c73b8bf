// The printer "PDF-Datei": listed after the print system's queues, it asks
// for the file when a document starts and writes nothing when asked for none.
#include "platform/PrinterPdfFile.h"
#include "platform/Printer.h"
#include "platform/VbError.h"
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
