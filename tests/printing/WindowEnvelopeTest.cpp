// Window envelopes and parcel labels on the recording printer, the texts
// they are made from, and the recipient commands.
#include "PrintingFixture.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "printing/RecipientTexts.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QFile>

namespace {
constexpr double kTwipsPerCm = 1440.0 / 2.54;
}

class WindowEnvelopeTest : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        records({recordlines::make({{1, QStringLiteral("Muster")}})});
        Umschlag& u = umschlag();
        u.TxtAbsender->setText(QStringLiteral("Max Absender\r\n\r\nAm Hang 2\r\nDeutschland"));
        u.TxtEmpfänger->setText(QStringLiteral("Erika Muster\r\nWeg 1"));
    }
    PrintOp first(const QString& text) const {
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (op.text == text) return op;
        ADD_FAILURE() << text.toStdString() << " not printed";
        return {};
    }
    static double cm(double twips) { return twips / kTwipsPerCm; }
};

TEST_F(WindowEnvelopeTest, SenderLineRecipientAndFoldMarkMoveWithTheOffset) {
    IniWrite(QString(), QString(), QStringLiteral("UmschlagsfensterOffsetY"), QStringLiteral("10"));
    margins(5, 0);
    Umschlag& u = umschlag();
    u.show();
    u.mnuDruckenUmschlagsfenster_Click();
    ASSERT_EQ(rec->documentsEnded(), 1);
    const PrintOp sender = first(QStringLiteral("Max "));
    EXPECT_NEAR(cm(sender.pos.x()), 0.5 + 2, 1e-6);
    EXPECT_NEAR(cm(sender.pos.y()), 1.0 + 4.9, 1e-6);
    EXPECT_EQ(sender.font.pointSizeF(), 8);
    const PrintOp recipient = first(QStringLiteral("Erika "));
    EXPECT_NEAR(cm(recipient.pos.y()), 1.0 + 5.5, 1e-6);
    EXPECT_EQ(recipient.font.pointSizeF(), 14);
    const QList<PrintOp> lines = rec->ops(PrintOp::Line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NEAR(cm(lines[0].pos.x()), 0, 1e-6);
    EXPECT_NEAR(cm(lines[0].pos.y()), 1.0 + 9.9, 1e-6);
    EXPECT_NEAR(cm(lines[0].to.x()), 0.2, 1e-6);
    EXPECT_TRUE(u.isVisible()); // the window envelope leaves the window open
    const QStringList log = textfile::readLines(logPath());
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" / Umschlagsfenster / ")));
}

TEST_F(WindowEnvelopeTest, TextsOfTheLayouts) {
    EXPECT_EQ(SenderOneLine(QStringLiteral("Max Absender\r\n\r\nAm  Hang 2")),
              QStringLiteral("Max Absender · · Am Hang 2"));
    struct Size {
        const char* stored;
        double points;
    };
    for (const Size s : {Size{"3", 5}, Size{"80", 50}, Size{"x", 5}, Size{"12.5", 12.5}})
        EXPECT_EQ(WindowEnvelopeFontSize(QString::fromLatin1(s.stored)), s.points) << s.stored;
    EXPECT_EQ(ParcelSender(QStringLiteral("Max\r\nOrt\r\nDEUTSCHLAND\r\n")), QStringLiteral("Max\r\nOrt"));
    EXPECT_EQ(ParcelSender(QStringLiteral("Ostdeutschlandweg 1")), QStringLiteral("Ostweg 1"));
    struct CleanUp {
        const char* name;
        QString in, out;
    };
    const CleanUp cases[] = {
        {"labelled lines", "Name: max muster\r\nStraße: weg 1\r\nPostleitzahl: 12345\r\nOrt: berlin",
         "Max Muster\r\nWeg 1\r\n\r\n12345\r\nBerlin"},
        {"Strasse and blanks", "  Name:  ERIKA  \r\nStrasse: Gasse 2  ", "Erika\r\nGasse 2"},
        {"three line breaks become two", "a\r\n\r\n\r\nb", "A\r\n\r\nB"},
    };
    for (const CleanUp& c : cases)
        EXPECT_EQ(RecipientCleanUp(c.in), c.out) << c.name;
    EXPECT_EQ(MarkedUpper(QStringLiteral("Straße")), QStringLiteral("STRASSE"));
}

TEST_F(WindowEnvelopeTest, ParcelLabelsDifferOnlyInTheLogAndWarnOfTheRest) {
    Umschlag& u = umschlag();
    for (int index : {0, 1}) {
        rec->clear();
        u.show();
        u.mnuDruckenPostPaket_Click(index);
        EXPECT_FALSE(u.isVisible());
        const PrintOp recipient = first(QStringLiteral("Erika "));
        EXPECT_NEAR(cm(recipient.pos.x()), -1 + 7.5, 1e-6);
        EXPECT_NEAR(cm(recipient.pos.y()), -1 + 2.1, 1e-6);
        QStringList texts = rec->texts();
        EXPECT_FALSE(texts.contains(QStringLiteral("Deutschland")));
    }
    const QStringList log = textfile::readLines(logPath());
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral(" / Post-Paket / ")));
    EXPECT_TRUE(log[1].contains(QStringLiteral(" / Post-Päckchen / ")));
    // A recipient too long for the label: the rest is shown.
    QString many;
    for (int i = 0; i < 80; ++i)
        many += QStringLiteral("Zeile %1\r\n").arg(i);
    u.TxtEmpfänger->setText(many);
    scriptedDialogs().answer(vbOK);
    u.mnuDruckenPostPaket_Click(0);
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Post Aufkleber drucken"));
    EXPECT_TRUE(scriptedDialogs().last().text.startsWith(QStringLiteral(
        "Evtl. passte folgender Teil der Anschrift nicht mehr in die Vorgabe!\r\n\r\nZeile ")));
}

TEST_F(WindowEnvelopeTest, AFailingPrinterShowsTheErrorAndLogsNothing) {
    setInstalledPrinters(QList<PrinterInfo>{{QStringLiteral("Weg"), {}, {}, true}});
    printer().reset();
    Umschlag& u = umschlag();
    u.show();
    u.mnuDruckenUmschlagsfenster_Click();
    u.mnuDruckenPostPaket_Click(0);
    ASSERT_EQ(errors.size(), 2);
    for (const QString& e : errors)
        EXPECT_TRUE(e.startsWith(QStringLiteral("Es ist ein Fehler beim Drucken aufgetreten.")))
            << e.toStdString();
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_TRUE(u.isVisible());
}

TEST_F(WindowEnvelopeTest, RecipientCommands) {
    Umschlag& u = umschlag();
    u.mnuFlipAA_Click();
    EXPECT_EQ(u.TxtAbsender->Text(), QStringLiteral("Erika Muster\r\nWeg 1"));
    u.TxtEmpfänger->setText(QStringLiteral("an die Große Straße"));
    u.TxtEmpfänger->setSelStart(7);
    u.TxtEmpfänger->setSelLength(12);
    u.mnuEmpfängerUCaseSel_Click();
    EXPECT_EQ(u.TxtEmpfänger->Text(), QStringLiteral("an die GROSSE STRASSE"));
}
