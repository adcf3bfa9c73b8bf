// Sheets painted into one PDF and cut into one whole PDF per job: each job
// reads back on its own with its pages, its words and nothing of the others.
#include "platform/PdfSplit.h"
#include "platform/PrinterSheets.h"
#include "support/PdfWords.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QPainter>
#include <QProcess>

namespace {

PrintStep textStep(const QString& text, double y) {
    PrintStep step;
    step.isText = true;
    step.at = QPointF(600, y);
    step.text = text;
    step.font = QFont(QStringLiteral("DejaVu Sans"), 12);
    step.color = Qt::black;
    return step;
}

PrintSheet sheetOf(const QStringList& pageTexts, QPageLayout::Orientation orientation) {
    PrintSheet sheet;
    for (qsizetype i = 0; i < pageTexts.size(); ++i) {
        sheet.layouts.emplace_back(QPageSize(QPageSize::A4), orientation, QMarginsF());
        if (i > 0) sheet.steps.emplace_back(); // a page break
        sheet.steps.push_back(textStep(pageTexts[i], 1200));
    }
    // A drawing besides the texts.
    PrintStep line;
    line.draw = [](QPainter& p) { p.drawLine(QPointF(0, 0), QPointF(1000, 1000)); };
    sheet.steps.push_back(line);
    return sheet;
}

} // namespace

class PdfSplitTest : public VerzalenTest {};

TEST_F(PdfSplitTest, EachJobIsAWholePdfOfItsOwnPages) {
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
        GTEST_SKIP() << "pdftotext fehlt (poppler-utils)";
    const std::vector<PrintSheet> sheets = {
        sheetOf({QStringLiteral("Erstes Blatt Öl")}, QPageLayout::Portrait),
        sheetOf({QStringLiteral("Zweites Blatt"), QStringLiteral("Zweites Seite zwei €")},
                QPageLayout::Landscape),
        sheetOf({QStringLiteral("Drittes Blatt ß")}, QPageLayout::Portrait)};
    std::vector<const PrintSheet*> all;
    for (const PrintSheet& s : sheets)
        all.push_back(&s);
    const QByteArray together = PrintSheetsPdf(all, 1200);
    ASSERT_FALSE(together.isEmpty());
    const std::vector<QByteArray> jobs = PdfSplit(together, {1, 2, 1});
    ASSERT_EQ(jobs.size(), 3u);
    const std::vector<QStringList> expected = {
        {QStringLiteral("Erstes Blatt Öl")},
        {QStringLiteral("Zweites Blatt"), QStringLiteral("Zweites Seite zwei €")},
        {QStringLiteral("Drittes Blatt ß")}};
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = dir() + QStringLiteral("/job%1.pdf").arg(i);
        writeBytes(path, jobs[i]);
        QStringList pages = PdfText(path).split(u'\f', Qt::SkipEmptyParts);
        for (QString& page : pages)
            page = page.trimmed();
        pages.removeAll(QString());
        EXPECT_EQ(pages, expected[i]);
        const PdfLayout layout = PdfWordBoxes(path);
        ASSERT_EQ(layout.pagesMm.size(), expected[i].size());
        // The page keeps its own size and orientation.
        EXPECT_NEAR(layout.pagesMm[0].width(), i == 1 ? 297 : 210, 1);
    }
    // One job of all three, and counts that do not add up to the pages.
    EXPECT_EQ(PdfSplit(together, {4}).size(), 1u);
    EXPECT_TRUE(PdfSplit(together, {1, 1}).empty());
    EXPECT_TRUE(PdfSplit(together, {0, 4}).empty());
    EXPECT_TRUE(PdfSplit(QByteArray("%PDF-1.4\nkein PDF"), {1}).empty());
}
