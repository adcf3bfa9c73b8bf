// The envelope print on the recording printer and through the "PDF-Datei"
// printer: where sender and recipient go, what the margins of the print
// dialog do, the positioning sheet's notes, and the log line of a print.
#include "PrintingFixture.h"
#include "platform/PrinterPdfFile.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

constexpr double kTwipsPerCm = 1440.0 / 2.54;

struct Words {
    QRectF box; // cm
    QStringList texts;
};

} // namespace

class EnvelopePrintTest : public PrintingTest {
protected:
    Umschlag& window() {
        Umschlag& u = umschlag();
        u.TxtAbsender->setText(QStringLiteral("Max Absender\r\nAm Hang 2"));
        u.TxtEmpfänger->setText(QStringLiteral("Erika Muster\r\nLange Gasse 7\r\n12345 Musterstadt"));
        return u;
    }
    // Text operations of the page in cm, those whose text is one of `words`.
    QList<PrintOp> textOps() const {
        QList<PrintOp> out;
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (!op.text.trimmed().isEmpty()) out << op;
        return out;
    }
    static QPointF cm(const QPointF& twips) { return twips / kTwipsPerCm; }
    // The texts of one printed line (same top), joined.
    QString lineAt(double topCm) const {
        QString line;
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (std::abs(cm(op.pos).y() - topCm) < 0.001) line += op.text;
        return line;
    }
};

TEST_F(EnvelopePrintTest, C6DefaultsPlaceSenderAndRecipientInTheirBoxes) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    Umschlag& u = window();
    ASSERT_EQ(u.KombiFormat->currentIndex(), 1);
    EXPECT_EQ(u.EnvelopeSizeKey, QStringLiteral("16.2x11.4"));
    u.PulDrucken_Click();
    ASSERT_EQ(rec->documentsEnded(), 1);
    const QList<PrintOp> ops = textOps();
    ASSERT_FALSE(ops.isEmpty());
    // The sender's first word at the box's corner, the recipient's at its own.
    EXPECT_EQ(ops.first().text, QStringLiteral("Max "));
    EXPECT_NEAR(cm(ops.first().pos).x(), 0.5, 1e-6);
    EXPECT_NEAR(cm(ops.first().pos).y(), 1.5, 1e-6);
    double ay = 0;
    {
        Printer probe;
        probe.setBackend(rec);
        probe.setScaleMode(vbCentimeters);
        probe.setFontName(QStringLiteral("Arial"));
        probe.setFontSize(14.25);
        ay = probe.TextHeight(QStringLiteral("Ay"));
    }
    const QRectF senderBox(QPointF(0.5, 1.5), QPointF(6.0, 5.3));
    const QRectF recipientBox(QPointF(6.5, 5.0), QPointF(14.0, 9.0 + 2 * ay));
    QStringList recipientWords;
    for (const PrintOp& op : ops) {
        const QRectF r(cm(op.pos), op.size / kTwipsPerCm);
        const bool sender = op.font.pointSizeF() == 12;
        const QRectF& box = sender ? senderBox : recipientBox;
        EXPECT_TRUE(box.contains(r)) << op.text.toStdString();
        if (!sender) recipientWords << op.text;
    }
    EXPECT_EQ(recipientWords.join(QString()), QStringLiteral("Erika MusterLange Gasse 712345 Musterstadt"));
    const auto firstRecipient = std::find_if(
        ops.begin(), ops.end(), [](const PrintOp& op) { return op.text == QStringLiteral("Erika "); });
    ASSERT_NE(firstRecipient, ops.end());
    EXPECT_NEAR(cm(firstRecipient->pos).x(), 6.5, 1e-6);
    EXPECT_NEAR(cm(firstRecipient->pos).y(), 5.0, 1e-6);
    // The window closes after a single print, and the log has its line.
    EXPECT_FALSE(u.isVisible());
    EXPECT_EQ(textfile::readLines(logPath()).size(), 1);
}

TEST_F(EnvelopePrintTest, MarginsShiftEverythingAndTheNotesSayBy) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    Umschlag& u = window();
    u.mnuPrnRahmen->setChecked(true);
    margins(5, 10);
    u.PulDrucken_Click();
    const QList<PrintOp> ops = textOps();
    ASSERT_FALSE(ops.isEmpty());
    // Notes of the envelope first, below it: mY + H = 1.0 + 11.4.
    EXPECT_EQ(
        lineAt(12.4),
        QStringLiteral("005 mm Linker Rand x 010 mm Oberer Rand (einstellbar per Druck-Optionen/Ränder)"));
    bool senderSeen = false;
    for (const PrintOp& op : ops)
        if (op.text == QStringLiteral("Max ")) {
            senderSeen = true;
            EXPECT_NEAR(cm(op.pos).x(), 1.0, 1e-6);
            EXPECT_NEAR(cm(op.pos).y(), 2.5, 1e-6);
            EXPECT_EQ(op.color, QColor(101, 135, 87)); // "maigrün" on the sheet
        }
    EXPECT_TRUE(senderSeen);
    // Outlines: envelope twice, sender and recipient box; no picture without one.
    const QList<PrintOp> boxes = rec->ops(PrintOp::Rect);
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(QRectF(cm(boxes[0].pos), boxes[0].size / kTwipsPerCm).topLeft(), QPointF(0.5, 1.0));
    EXPECT_EQ(boxes[0].color, QColor(134, 53, 66));
    EXPECT_EQ(boxes[2].color, QColor(0, 0, 255));
}

TEST_F(EnvelopePrintTest, CancelPrintsNothingLogsNothingAndKeepsTheWindow) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    Umschlag& u = window();
    u.show();
    cancelPrint = true;
    u.PulDrucken_Click();
    EXPECT_TRUE(rec->ops().isEmpty());
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_TRUE(u.isVisible());
    EXPECT_FALSE(PrinterSetLoaded());
}

TEST_F(EnvelopePrintTest, LeavingFromTheErrorDialogSendsNothingAndRestoresTheOrientation) {
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    Umschlag& u = window();
    u.ComboHintergrund->addItem(QStringLiteral("Umschlag-kaputt.jpg"));
    u.ComboHintergrund->setCurrentIndex(u.ComboHintergrund->count() - 1);
    writeFile(QStringLiteral("Umschlag-kaputt.jpg"), "kein Bild");
    onPrintDialog = [](PrinterSet& d) { d.optAusrichtung[1]->setChecked(true); };
    u.show();
    u.PulDrucken_Click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Es ist ein Fehler beim Umschlag drucken aufgetreten.")));
    EXPECT_EQ(rec->documentsEnded(), 0);
    EXPECT_EQ(rec->ops(PrintOp::Abort).size(), 1);
    EXPECT_EQ(printer().Orientation(), vbPRORPortrait);
    EXPECT_FALSE(PrinterSetLoaded());
    EXPECT_FALSE(QFile::exists(logPath()));
    EXPECT_TRUE(u.isVisible());
}

TEST_F(EnvelopePrintTest, ThroughThePdfPrinterEveryWordLandsInItsBox) {
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext";
    setInstalledPrinters(QList<PrinterInfo>{pdfFilePrinter()});
    printer().reset();
    records({recordlines::make({{1, QStringLiteral("Muster")}})});
    Umschlag& u = window();
    const QString pdf = dir() + QStringLiteral("/umschlag.pdf");
    scriptedDialogs().answerText(pdf);
    u.PulDrucken_Click();
    ASSERT_TRUE(QFile::exists(pdf)) << errors.join(u'\n').toStdString();
    EXPECT_EQ(scriptedDialogs().last().kind, QStringLiteral("SaveFile"));
    QProcess run;
    run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(run.waitForFinished(20000));
    const QString html = QString::fromUtf8(run.readAllStandardOutput());
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    constexpr double ptPerCm = 72 / 2.54;
    // A hundredth of a millimetre for the PDF's rounding.
    const QRectF senderBox = QRectF(QPointF(0.5, 1.5), QPointF(6.0, 5.3)).adjusted(-0.001, -0.001, 0, 0);
    const QRectF recipientBox = QRectF(QPointF(6.5, 5.0), QPointF(14.0, 10.0)).adjusted(-0.001, -0.001, 0, 0);
    QStringList sender, recipient;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QRectF r(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) / ptPerCm,
                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) / ptPerCm);
        if (senderBox.contains(r))
            sender << m.captured(5);
        else if (recipientBox.contains(r))
            recipient << m.captured(5);
        else
            ADD_FAILURE() << m.captured(5).toStdString() << " outside the boxes: " << r.left() << ","
                          << r.top() << " " << r.right() << "," << r.bottom();
    }
    EXPECT_EQ(sender, (QStringList{"Max", "Absender", "Am", "Hang", "2"}));
    EXPECT_EQ(recipient, (QStringList{"Erika", "Muster", "Lange", "Gasse", "7", "12345", "Musterstadt"}));
    EXPECT_EQ(textfile::readLines(logPath()).size(), 1);
}
