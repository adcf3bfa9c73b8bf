// The transfer form's three layouts: where each item lands (on the
// recording printer and, for the EU standard form, in a PDF read back with
// pdftotext), what the margins move, cancelling, copies, the sheet's
// signature, date and cross-mark rules, and a layout left after a fault.
#include "TransferFixture.h"
#include "platform/PrinterPdfFile.h"
#include "support/PdfWords.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

// Prints each layout with every box filled and compares where the texts, lines and pictures land
// with the places measured on the paper form. The filled form goes to a print method or the print
// command, the recording printer keeps each operation, and the helpers turn its positions from
// twips into centimetres: 1440 twips an inch over 2.54 cm is about 566.9 to the centimetre.
// Margins are set after the form is filled and before it is printed, and the recorder is cleared
// between prints that are counted.
constexpr double kTwipsPerCm = 1440.0 / 2.54;

// Scales both coordinates alike: 567 twips come out as about 1 cm.
QPointF cm(const QPointF& twips) {
    return twips / kTwipsPerCm;
}

} // namespace

// Adds to the transfer fixture a form with known contents and a lookup of printed texts by their
// wording. The lookup works because each box holds a text different from all the others.
class TransferLayoutsTest : public TransferTest {
protected:
    // The number picks the layout: 0 the sheet, 1 the sheet with a form picture, 2 the classic
    // form, 3 the EU standard form. The form is loaded if it is not there yet and its start-up
    // tick is run.
    FormPrnUeberweisung& filled(int formType) {
        FormPrnUeberweisung& f = form();
        f.optFormular[size_t(formType)]->setChecked(true);
        f.TxtEmpfängerName->setText(QStringLiteral("Empfaenger"));
        f.TxtEmpfängerKontoNr->setText(QStringLiteral("DE89370400440532013000"));
        f.TxtEmpfängerBLZ->setText(QStringLiteral("COBADEFFXXX"));
        f.TxtEmpfängerBank->setText(QStringLiteral("Commerzbank"));
        f.TxtBetrag->setText(QStringLiteral("12,50"));
        f.TxtWährung->setCurrentText(QStringLiteral("EUR"));
        f.TxtVerwendung1->setText(QStringLiteral("Zweck1"));
        f.TxtVerwendung2->setText(QStringLiteral("Zweck2"));
        f.TxtAuftraggeberName->setText(QStringLiteral("Auftraggeber"));
        f.TxtAuftraggeberKontoNr->setText(QStringLiteral("DE02120300000000202051"));
        f.TxtAuftraggeberBLZ->setText(QStringLiteral("BYLADEM1001"));
        f.TxtAuftraggeberBank->setText(QStringLiteral("DKB"));
        return f;
    }
    // The first text operation of each text, its place in cm.
    std::map<QString, QPointF> placed() const {
        // A text printed several times keeps its first place, so for layouts that repeat a text,
        // such as the sheet, the operations have to be gone through directly.
        std::map<QString, QPointF> out;
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (!op.text.trimmed().isEmpty() && !out.count(op.text)) out[op.text] = cm(op.pos);
        return out;
    }
    // A missing text ends this helper but not the calling test, so the remaining items are still
    // checked and reported.
    void expectAt(const std::map<QString, QPointF>& at, const QString& text, double x, double y) const {
        const auto it = at.find(text);
        ASSERT_NE(it, at.end()) << text.toStdString();
        EXPECT_NEAR(it->second.x(), x, 1e-6) << text.toStdString();
        EXPECT_NEAR(it->second.y(), y, 1e-6) << text.toStdString();
    }
};

TEST_F(TransferLayoutsTest, EuStandardItemsSitAtTheirPlacesMovedByTheMargins) {
    // Margins are in millimetres and places in centimetres: 12 becomes m = 1.2, and an item at 0.1
    // is expected at 1.3.
    for (const int margin : {0, 12}) {
        rec->clear();
        FormPrnUeberweisungUnload();
        FormPrnUeberweisung& f = filled(3);
        margins(margin, margin);
        f.TransferPrintEuStandard();
        ASSERT_EQ(rec->documentsEnded(), 1);
        const double m = margin / 10.0;
        const auto at = placed();
        expectAt(at, QStringLiteral("Empfaenger"), m + 0.1, m + 0.8);
        expectAt(at, QStringLiteral("DE89370400440532013000"), m + 0.1, m + 1.7);
        expectAt(at, QStringLiteral("COBADEFFXXX"), m + 0.1, m + 2.5);
        expectAt(at, QStringLiteral("12,50"), m + 7.7, m + 3.3);
        expectAt(at, QStringLiteral("Zweck1"), m + 0.1, m + 4.3);
        expectAt(at, QStringLiteral("Zweck2"), m + 0.1, m + 5.1);
        expectAt(at, QStringLiteral("Auftraggeber"), m + 0.1, m + 5.9);
        // This layout sets two blanks after the first two characters of the payer's bank code, so
        // BYLADEM1001 is found under this spelling.
        expectAt(at, QStringLiteral("BY  LADEM1001"), m + 1.0, m + 6.8);
        expectAt(at, QStringLiteral("DE02120300000000202051"), m + 6.3, m + 6.8);
        expectAt(at, QStringLiteral("17.12.26"), m + 5.3, m + 8.2);
        // Neither the banks nor the currency are on this form.
        EXPECT_FALSE(at.count(QStringLiteral("Commerzbank")));
        EXPECT_FALSE(at.count(QStringLiteral("EUR")));
        for (const PrintOp& op : rec->ops(PrintOp::Text))
            if (!op.text.trimmed().isEmpty()) {
                EXPECT_EQ(op.font.pointSizeF(), 13) << op.text.toStdString();
            }
    }
}

TEST_F(TransferLayoutsTest, ClassicItemsAndTheirRules) {
    FormPrnUeberweisung& f = filled(2);
    // Zero counts as no amount: the program asks before printing, and no "0" appears on the paper.
    f.TxtBetrag->setText(QStringLiteral("0"));
    f.strgPrintAuftraggeberBLZ->setChecked(true);
    scriptedDialogs().answer(vbOK); // printed without an amount
    f.mnuDrucken_Click();
    ASSERT_EQ(rec->documentsEnded(), 1);
    const auto at = placed();
    expectAt(at, QStringLiteral("Empfaenger"), 0.1, 0.8);
    expectAt(at, QStringLiteral("COBADEFFXXX"), 9.7, 1.6);
    expectAt(at, QStringLiteral("Commerzbank"), 0.1, 2.4);
    expectAt(at, QStringLiteral("EUR"), 5.7, 3.3);
    expectAt(at, QStringLiteral("Zweck2"), 0.1, 5.0);
    expectAt(at, QStringLiteral("DE02120300000000202051"), 0.1, 6.6);
    expectAt(at, QStringLiteral("BYLADEM1001"), 5.7, 6.6);
    expectAt(at, QStringLiteral("17.12.26"), 3.7, 8.0);
    EXPECT_FALSE(at.count(QStringLiteral("0")));
    EXPECT_FALSE(at.count(QStringLiteral("DKB")));
}

TEST_F(TransferLayoutsTest, CancelPrintsNothingAndThreeCopiesAreThreeDocuments) {
    FormPrnUeberweisung& f = filled(3);
    cancelPrint = true;
    f.TransferPrintEuStandard();
    EXPECT_TRUE(rec->ops().isEmpty());
    // The print settings window must be unloaded after cancelling too, or the next print would
    // find the old one.
    EXPECT_FALSE(PrinterSetLoaded());
    cancelPrint = false;
    for (const int type : {3, 2, 0}) {
        rec->clear();
        f.optFormular[size_t(type)]->setChecked(true);
        // Entry 2 of the list stands for three copies, as the entries count from 0.
        onPrintDialog = [](PrinterSet& d) { d.ComboAnzahl->setCurrentIndex(2); };
        f.mnuDrucken_Click();
        EXPECT_EQ(rec->documentsEnded(), 3) << type;
        // One sheet has the purpose three times, on two forms and in the order note, so three
        // copies make 9. The other layouts have it once a copy.
        EXPECT_EQ(rec->texts().count(QStringLiteral("Zweck1")), type == 0 ? 9 : 3) << type;
        EXPECT_FALSE(PrinterSetLoaded()) << type;
    }
}

TEST_F(TransferLayoutsTest, SheetDatesSignatureAndCrossMarks) {
    // Saved under the user's name, so the form chooses it by itself on loading.
    QImage signature(55, 10, QImage::Format_RGB32);
    signature.fill(Qt::black);
    ASSERT_TRUE(signature.save(dir() + QStringLiteral("/Unterschrift_Tester.bmp")));
    FormPrnUeberweisung& f = filled(0);
    FormPrnUeberweisungUnload();
    FormPrnUeberweisung& s = filled(0);
    ASSERT_EQ(s.ComboUnterschriftPrn->currentText(), QStringLiteral("Unterschrift_Tester.bmp"));
    (void)f;
    margins(12, 5);
    s.TransferPrintSheet();
    const double mx = 1.2, my = 0.5;
    // With these margins x0 is 0.3, the upper form starts at 7.1 and the lower one at 17.7, which
    // is the 10.6 cm between them.
    const double x0 = mx - 0.9;
    const double upper = my + 6.6, lower = my + 17.2;
    // Both forms' fields, the lower one 10.6 cm further down.
    QList<QPointF> payee;
    for (const PrintOp& op : rec->ops(PrintOp::Text))
        if (op.text == QStringLiteral("Empfaenger")) payee << cm(op.pos);
    // The order of printing matters for the indexes: 0 is the upper form, 1 the order note, 2 the
    // lower form.
    ASSERT_GE(payee.size(), 3); // two forms and the order note
    EXPECT_NEAR(payee[0].x(), x0 + 0.9, 1e-6);
    EXPECT_NEAR(payee[0].y(), upper + 2.2, 1e-6);
    EXPECT_NEAR(payee[2].y(), lower + 2.2, 1e-6);
    // A date on each form, at its own place.
    QList<QPointF> dates;
    for (const PrintOp& op : rec->ops(PrintOp::Text))
        if (op.text == QStringLiteral("17.12.2026") && op.font.pointSizeF() == 13) dates << cm(op.pos);
    ASSERT_EQ(dates.size(), 2);
    EXPECT_NEAR(dates[0].x(), x0 + 4.3, 1e-6);
    EXPECT_NEAR(dates[0].y(), upper + 9.7, 1e-6);
    EXPECT_NEAR(dates[1].x(), x0 + 6.1, 1e-6);
    EXPECT_NEAR(dates[1].y(), lower + 8.1, 1e-6);
    // The signature on the upper form only; a cross mark on each form.
    const QList<PrintOp> images = rec->ops(PrintOp::Image);
    ASSERT_EQ(images.size(), 1);
    EXPECT_NEAR(cm(images[0].pos).x(), x0 + 6.8, 1e-6);
    EXPECT_NEAR(cm(images[0].pos).y(), upper + 9, 1e-6);
    const QList<PrintOp> lines = rec->ops(PrintOp::Line);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_NEAR(cm(lines[0].pos).x(), x0 + 14.8, 1e-6);
    EXPECT_NEAR(cm(lines[2].pos).y(), lower, 1e-6);
    // The order note: blue title right of the upper form, then black lines.
    const auto title = std::find_if(rec->ops().begin(), rec->ops().end(), [](const PrintOp& op) {
        return op.text == QStringLiteral("Überweisungsauftrag");
    });
    ASSERT_NE(title, rec->ops().end());
    EXPECT_EQ(title->color, QColor(0, 0, 255));
    EXPECT_EQ(title->font.pointSizeF(), 9);
    EXPECT_NEAR(cm(title->pos).x(), mx + 14.6, 1e-6);
    EXPECT_NEAR(cm(title->pos).y(), my + 7.5, 1e-6);
    const QStringList texts = rec->texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.startsWith(QStringLiteral("Kunde #")); }));

    // The payer's bank code beside the account: the date on the upper form only.
    rec->clear();
    // The ticked box takes the date off the lower form, and one of the two dates at 13 points
    // remains.
    s.strgPrintAuftraggeberBLZ->setChecked(true);
    s.TransferPrintSheet();
    int formDates = 0;
    for (const PrintOp& op : rec->ops(PrintOp::Text))
        formDates += op.text == QStringLiteral("17.12.2026") && op.font.pointSizeF() == 13;
    EXPECT_EQ(formDates, 1);
    // Grey: no date on a form, the order note keeps it.
    rec->clear();
    s.strgPrintDate->setCheckState(Qt::PartiallyChecked);
    s.TransferPrintSheet();
    int allDates = 0;
    formDates = 0;
    for (const PrintOp& op : rec->ops(PrintOp::Text)) {
        // Counts the date in any size, the next line just the one on the forms. The difference is
        // the order note's date, which has to remain.
        allDates += op.text == QStringLiteral("17.12.2026");
        formDates += op.text == QStringLiteral("17.12.2026") && op.font.pointSizeF() == 13;
    }
    EXPECT_EQ(formDates, 0);
    EXPECT_EQ(allDates, 1);
}

TEST_F(TransferLayoutsTest, AFormPictureReplacesTheCrossMarksAndABrokenOneThrowsThePageAway) {
    QImage picture(150, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QString path = dir() + QStringLiteral("/FormPrn_Ueberweisung.gif");
    FormPrnUeberweisung& f = filled(0);
    // The path is set by hand, after loading, so the option has to be enabled by hand as well:
    // loading found no picture and left it disabled.
    f.optFormularTag1 = dir() + QStringLiteral("/form.png");
    ASSERT_TRUE(picture.save(f.optFormularTag1));
    f.optFormular[1]->setEnabled(true);
    f.optFormular[1]->setChecked(true);
    margins(12, 0);
    f.TransferPrintSheet();
    ASSERT_EQ(rec->documentsEnded(), 1);
    EXPECT_TRUE(rec->ops(PrintOp::Line).isEmpty());
    ASSERT_EQ(rec->ops(PrintOp::Image).size(), 1);
    // The left margin of 1.2 cm puts the picture at 0.6, so it begins 0.6 cm left of the margin;
    // with a top margin of 0 it starts at 6.7.
    EXPECT_NEAR(cm(rec->ops(PrintOp::Image)[0].pos).x(), 0.6, 1e-6);
    EXPECT_NEAR(cm(rec->ops(PrintOp::Image)[0].pos).y(), 6.7, 1e-6);

    // A picture that is none: the error dialog, and leaving it sends nothing.
    rec->clear();
    // The file exists but cannot be read as an image, so the fault comes up in the middle of
    // printing, when the document is already begun.
    writeBytes(path, "kein Bild");
    f.optFormularTag1 = path;
    f.TransferPrintSheet();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Es ist ein Fehler aufgetreten.")));
    EXPECT_EQ(rec->documentsEnded(), 0);
    // The begun document is aborted, not ended: nothing of the half-made page goes out, and the
    // print settings window is unloaded as after a normal print.
    EXPECT_EQ(rec->ops(PrintOp::Abort).size(), 1);
    EXPECT_FALSE(PrinterSetLoaded());
    // Going on (5) prints the rest without the picture.
    rec->clear();
    // With this answer the same fault no longer ends the layout: the document is completed and
    // holds the texts that follow the picture.
    errorAnswer = 5;
    f.TransferPrintSheet();
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_TRUE(rec->texts().contains(QStringLiteral("Zweck1")));
}

TEST_F(TransferLayoutsTest, EuStandardThroughThePdfPrinterPlacesEachItemWithinAMillimetre) {
    // A negative result means that the program could not be started or crashed; without it the PDF
    // cannot be read back and the test is skipped.
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext";
    // The PDF printer becomes the sole one installed, and the reset makes the next print start
    // from this list and not from the printer used before.
    setInstalledPrinters(QList<PrinterInfo>{pdfFilePrinter()});
    printer().reset();
    for (const int margin : {0, 12}) {
        FormPrnUeberweisungUnload();
        FormPrnUeberweisung& f = filled(3);
        // A bank code of digits replaces the BIC, which this layout prints with blanks inside and
        // which would be read back as two words.
        f.TxtAuftraggeberBLZ->setText(QStringLiteral("12030000"));
        const QString pdf = dir() + QStringLiteral("/eu-%1.pdf").arg(margin);
        // The PDF printer asks for a file name while printing, so the answer has to be waiting.
        // Each margin gets a file of its own, so the existence check cannot be met by the earlier
        // run.
        scriptedDialogs().answerText(pdf);
        margins(margin, margin);
        f.TransferPrintEuStandard();
        ASSERT_TRUE(QFile::exists(pdf)) << errors.join(u'\n').toStdString();
        // Places for margins of 0; the margin is added when they are compared.
        const std::map<QString, QPointF> expected = {
            {"Empfaenger", {0.1, 0.8}},
            {"DE89370400440532013000", {0.1, 1.7}},
            {"COBADEFFXXX", {0.1, 2.5}},
            {"12,50", {7.7, 3.3}},
            {"Zweck1", {0.1, 4.3}},
            {"Zweck2", {0.1, 5.1}},
            {"Auftraggeber", {0.1, 5.9}},
            {"12030000", {1.0, 6.8}},
            {"DE02120300000000202051", {6.3, 6.8}},
            {"17.12.26", {5.3, 8.2}},
        };
        const std::map<QString, QPointF> found = PdfWordsTopLeft(pdf);
        const double m = margin / 10.0;
        for (const auto& [text, pos] : expected) {
            const auto it = found.find(text);
            ASSERT_NE(it, found.end()) << text.toStdString();
            // 0.1 cm is the millimetre allowed here, far wider than on the recorder, because the
            // place is measured on the words in the finished file.
            EXPECT_NEAR(it->second.x(), pos.x() + m, 0.1) << text.toStdString() << " margin " << margin;
            EXPECT_NEAR(it->second.y(), pos.y() + m, 0.1) << text.toStdString() << " margin " << margin;
        }
        // Equal counts show that nothing else is on the page, neither a bank name nor the
        // currency.
        EXPECT_EQ(found.size(), expected.size());
    }
}
