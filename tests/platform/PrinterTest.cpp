/*
 * Exercises Printer against a recorder that keeps the drawing calls as PrintOp entries, and
 * against real PDF files read back with pdftotext and pdfinfo. Recorded positions are in twips,
 * while the properties of Printer speak the scale in force, so expected values are converted
 * between the two. The fixture shares one printer and one recorder within a test. After p.reset()
 * the printer no longer draws on the recorder, so a test must set the back-end or a PDF path again
 * before it prints.
 */
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/VbError.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

// An inch has 1440 twips and 2.54 cm, so a centimetre is about 566.93 twips and a millimetre about
// 56.69.
constexpr double kCm = 1440.0 / 2.54;
constexpr double kMm = kCm / 10;

class PrinterTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        // An empty list means that no printer is installed, whatever the machine has;
        // NoInstalledPrinterIsAPrinterError builds on it.
        setInstalledPrinters(QList<PrinterInfo>{});
        freshPrinter();
    }
    // Also called between the cases of a table, so that neither the position, scale nor font of
    // one case reaches the next. The back-end and the font come after reset(), which would undo
    // them, and the recorder is emptied so that operations count from zero.
    void freshPrinter() {
        p.reset();
        rec->clear();
        p.setBackend(rec);
        // Liberation Mono: every character is 0.6 em wide, so widths are known.
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(12);
    }
    void TearDown() override {
        // The list is set through a free function and would outlive the fixture. std::nullopt
        // withdraws it, which is not the same as the empty list of SetUp.
        setInstalledPrinters(std::nullopt);
        VerzalenTest::TearDown();
    }
    // Asks the recorder directly, so the result is in twips whatever scale p has. An empty text
    // still measures one line.
    double lineHeight() { return rec->textSize(QString(), p.font()).height(); }

    // Held by the fixture as well as handed to p, so the recorded operations stay readable after
    // p.reset().
    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
    Printer p;
};

// 12 pt Courier New: 0.6 x 12 pt = 7.2 pt = 144 twips per character.
constexpr double kChar = 144;

// Returns what the tool prints, or on failure a marker with its error output. Nothing is thrown;
// the marker then shows up in the message of the assertion that fails on it.
QString poppler(const QString& tool, const QStringList& args) {
    QProcess proc;
    proc.start(tool, args);
    // A tool that cannot be started also ends here, since waitForFinished returns false for it;
    // the limit is 30 seconds.
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return QStringLiteral("<pdftotext failed: %1>").arg(QString::fromUtf8(proc.readAllStandardError()));
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// The "-" as output name sends the text to standard output, where poppler() collects it. Options
// have to stand before the file names, so extra goes first.
QString pdfText(const QString& path, const QStringList& extra = {}) {
    return poppler(QStringLiteral("pdftotext"), extra + QStringList{path, QStringLiteral("-")});
}

} // namespace

// Each case checks two things: where the texts landed, in twips from the corner of the printable
// area, and where the current position stands afterwards, in the scale the case ended with.
TEST_F(PrinterTest, TextLandsWhereThePrintPositionSays) {
    struct Expect {
        QString text;
        double x; // twips
        double y; // twips, plus `lines` line heights
        // Counted apart from y because the line height is measured at run time, while the
        // character width is known beforehand.
        int lines;
    };
    struct Case {
        const char* name;
        std::function<void(Printer&)> run;
        std::vector<Expect> expect;
        double curX, curY; // position afterwards, in the scale in force
        int curLines;      // line heights (in that scale) added to curY
        // Also sets the tolerance of the position check: 1 / unit is one twip in any scale, about
        // 0.018 in millimetres.
        double unit = 1;   // twips per unit of that scale
    } cases[] = {
        {"line end starts the next line",
         [](Printer& pr) {
             // Both calls end their line, so X returns to 0 and Y stands two line heights down.
             pr.Print("AB");
             pr.Print("C");
         },
         {{"AB", 0, 0, 0}, {"C", 0, 0, 1}},
         0,
         0,
         2},
        {"no line end continues on the line",
         [](Printer& pr) {
             // X advances by the width of what was printed: 2 x 144 = 288 twips before "C", 432
             // after it.
             pr.Print("AB", false);
             pr.Print("C", false);
         },
         {{"AB", 0, 0, 0}, {"C", 2 * kChar, 0, 0}},
         3 * kChar,
         0,
         0},
        {"line break inside the text",
         [](Printer& pr) { pr.Print("AB\r\nCDE\rF\nG", false); },
         {{"AB", 0, 0, 0}, {"CDE", 0, 0, 1}, {"F", 0, 0, 2}, {"G", 0, 0, 3}},
         kChar,
         0,
         3},
        {"trailing carriage return ends the line",
         [](Printer& pr) {
             // The carriage return counts as a line break although the line end is switched off,
             // so "C" starts at X 0, one line down.
             pr.Print("AB\r", false);
             pr.Print("C", false);
         },
         {{"AB", 0, 0, 0}, {"C", 0, 0, 1}},
         kChar,
         0,
         1},
        {"empty line moves down only",
         [](Printer& pr) {
             // No text operation is recorded for the empty line, so "A" is the only one expected.
             pr.Print();
             pr.Print("A");
         },
         {{"A", 0, 0, 1}},
         0,
         0,
         2},
        {"millimetre position",
         [](Printer& pr) {
             // The text lands at about 567 twips. Its width of 144 twips is 2.54 mm, so X ends at
             // 12.54.
             pr.setScaleMode(vbMillimeters);
             pr.setCurrentX(10);
             pr.setCurrentY(20);
             pr.Print("A", false);
         },
         {{"A", 10 * kMm, 20 * kMm, 0}},
         10 + kChar / kMm,
         20,
         0,
         kMm},
        {"origin moved by negative scale left and top",
         [](Printer& pr) {
             // With the left edge at -2 and the top at -1, the point (0, 0) lies 2 cm right of and
             // 1 cm below the corner of the area.
             pr.setScaleMode(vbCentimeters);
             pr.setScaleTop(-1);
             pr.setScaleLeft(-2);
             pr.setCurrentX(0);
             pr.setCurrentY(0);
             pr.Print("A");
             pr.Print("B");
         },
         // The line end goes back to the origin, the job's left margin, not
         // to the edge of the printable area.
         {{"A", 2 * kCm, kCm, 0}, {"B", 2 * kCm, kCm, 1}},
         0,
         0,
         2,
         kCm},
        {"origin outside the printable area: the line end goes to its edge",
         [](Printer& pr) {
             // The left edge now has the coordinate 1, so X 3 is 2 cm into the area. Coordinate 0
             // would lie left of the edge, which is why the line end goes to 1.
             pr.setScaleMode(vbCentimeters);
             pr.setScaleLeft(1);
             pr.setCurrentX(3);
             pr.Print("A");
             pr.Print("B");
         },
         {{"A", 2 * kCm, 0, 0}, {"B", 0, 0, 1}},
         1,
         0,
         2,
         kCm},
        {"scale mode change resets the origin, keeps the point",
         [](Printer& pr) {
             // X 1 with the left edge at -2 is 3 cm into the area. After the change the edge is 0
             // again and the same point reads 30 mm, not 10.
             pr.setScaleMode(vbCentimeters);
             pr.setScaleLeft(-2);
             pr.setCurrentX(1);
             pr.setScaleMode(vbMillimeters);
             pr.Print("A", false);
         },
         {{"A", 3 * kCm, 0, 0}},
         30 + kChar / kMm,
         0,
         0,
         kMm},
        {"points and inches",
         [](Printer& pr) {
             // 72 points are one inch, so X is 1 after the change of scale without being set
             // again, and the text lands at 1440 twips.
             pr.setScaleMode(vbPoints);
             pr.setCurrentX(72);
             pr.setScaleMode(vbInches);
             pr.setCurrentY(0.5);
             pr.Print("A", false);
         },
         {{"A", 1440, 720, 0}},
         1 + kChar / 1440,
         0.5,
         0,
         1440},
        {"characters",
         [](Printer& pr) {
             // This scale has different units across and down: 120 twips wide and 240 high. X 2 is
             // 240 twips, Y 3 is 720, and the printed character of 144 twips adds 1.2 to X.
             pr.setScaleMode(vbCharacters);
             pr.setCurrentX(2);
             pr.setCurrentY(3);
             pr.Print("A", false);
         },
         {{"A", 240, 720, 0}},
         2 + kChar / 120,
         3,
         0,
         120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshPrinter();
        c.run(p);
        // Taken after the case has run but in twips, to go with the recorded positions.
        const double lh = lineHeight();
        const QList<PrintOp> texts = rec->ops(PrintOp::Text);
        // Catches surplus operations too, and stops before the loop could index past the end of a
        // shorter list.
        ASSERT_EQ(texts.size(), qsizetype(c.expect.size()));
        for (size_t i = 0; i < c.expect.size(); ++i) {
            EXPECT_EQ(texts[i].text, c.expect[i].text);
            EXPECT_NEAR(texts[i].pos.x(), c.expect[i].x, 1.0) << c.expect[i].text.toStdString();
            EXPECT_NEAR(texts[i].pos.y(), c.expect[i].y + c.expect[i].lines * lh, 1.0)
                << c.expect[i].text.toStdString();
        }
        // One line height again, this time in the scale in force, because CurrentY is compared in
        // that scale.
        const double unitY = p.TextHeight(QStringLiteral("A"));
        EXPECT_NEAR(p.CurrentX(), c.curX, 1.0 / c.unit);
        EXPECT_NEAR(p.CurrentY(), c.curY + c.curLines * unitY, 1.0 / c.unit);
    }
}

TEST_F(PrinterTest, TextMeasuresInTheCurrentScale) {
    EXPECT_NEAR(p.TextWidth(QStringLiteral("ABCD")), 4 * kChar, 1.0);
    // The widest line counts; every line adds its height.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("AB\r\nABCDE\r\nA")), 5 * kChar, 1.0);
    // 12 pt are 240 twips, so a line must measure more than 240 and less than 336.
    const double one = p.TextHeight(QStringLiteral("Ay"));
    EXPECT_GT(one, 12 * 20);       // at least the em of 12 pt
    EXPECT_LT(one, 12 * 20 * 1.4); // and no more than normal leading
    EXPECT_NEAR(p.TextHeight(QStringLiteral("a\r\nb\nc")), 3 * one, 0.01);
    // An empty text is as high as one line, not zero.
    EXPECT_NEAR(p.TextHeight(QString()), one, 0.01);

    p.setScaleMode(vbCentimeters);
    // 576 twips are about 1.016 cm; only the unit changes, not the measured text.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("ABCD")), 4 * kChar / kCm, 0.001);
    EXPECT_NEAR(p.TextHeight(QStringLiteral("Ay")), one / kCm, 0.001);
    p.setScaleMode(vbMillimeters);
    EXPECT_NEAR(p.TextWidth(QStringLiteral("ABCD")), 4 * kChar / kMm, 0.01);
}

// Widths must scale in proportion to the size, within one per cent, or a layout would break
// differently at another size.
TEST_F(PrinterTest, TextWidthGrowsWithTheFontSize) {
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(name);
        p.setFontName(QLatin1String(name));
        p.setFontSize(10);
        const QString sample = QStringLiteral("Sehr geehrte Damen und Herren");
        const double at10 = p.TextWidth(sample);
        ASSERT_GT(at10, 0);
        // 8.25 guards the fractions of a point: rounded down to 8 the ratio would be 0.80 instead
        // of 0.825, outside the tolerance of about 0.008.
        for (double size : {6.0, 8.25, 12.0, 24.0, 72.0}) {
            p.setFontSize(size);
            EXPECT_NEAR(p.TextWidth(sample) / at10, size / 10, 0.01 * size / 10) << size;
        }
    }
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    // Bold has to count in the measuring as well, not only in the drawing, or text placed after a
    // bold word would overlap it.
    const double plain = p.TextWidth(QStringLiteral("Bold"));
    p.setFontBold(true);
    EXPECT_GT(p.TextWidth(QStringLiteral("Bold")), plain);
}

TEST_F(PrinterTest, RecordingMeasuresAsThePdfDevice) {
    Printer pdf;
    // Names the target only. Nothing is printed, so no document opens and the two printers are
    // compared by measuring alone.
    pdf.printToPdf(dir() + QStringLiteral("/m.pdf"));
    for (Printer* pr : {&p, &pdf}) {
        pr->setScaleMode(vbCentimeters);
        pr->setFontName(QStringLiteral("Arial"));
        pr->setFontSize(10);
    }
    const QString sample = QStringLiteral("Frau Dr. Erika Mustermann, Hauptstraße 5");
    EXPECT_NEAR(p.TextWidth(sample), pdf.TextWidth(sample), pdf.TextWidth(sample) * 0.002);
    EXPECT_NEAR(p.TextHeight(sample), pdf.TextHeight(sample), pdf.TextHeight(sample) * 0.002);
}

TEST_F(PrinterTest, DesignFontsPrintWithTheirMetricCompatibleFonts) {
    const struct {
        const char* name;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"ARIAL", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"},
        {"Courier NEW", "Liberation Mono"},   {"Liberation Serif", "Liberation Serif"},
    };
    for (const auto& c : cases) {
        p.setFontName(QLatin1String(c.name));
        p.Print(QLatin1String(c.name));
        // FontName gives back the name as it was set, letter case included, while the recorded
        // operation carries the family really used.
        EXPECT_EQ(p.FontName(), QLatin1String(c.name));
        EXPECT_EQ(rec->ops(PrintOp::Text).last().font.family(), QLatin1String(c.family)) << c.name;
    }
    const PrintOp& last = rec->ops(PrintOp::Text).last();
    EXPECT_DOUBLE_EQ(last.font.pointSizeF(), 12);

    // The font list offers the design names the layouts ask for.
    QStringList fonts;
    // Fonts counts from 0, so FontCount() is the first index past the end, the one expected to
    // throw below.
    for (int i = 0; i < p.FontCount(); ++i)
        fonts << p.Fonts(i);
    for (const char* design : {"Arial", "Courier New", "Times New Roman", "Liberation Sans"})
        EXPECT_TRUE(fonts.contains(QLatin1String(design))) << design;
    EXPECT_THROW(p.Fonts(p.FontCount()), VbError);
}

TEST_F(PrinterTest, FontAttributesAndColourReachThePage) {
    p.setFontBold(true);
    p.setFontItalic(true);
    p.setFontUnderline(true);
    p.setFontStrikethru(true);
    // Red is in the lowest byte, then green, then blue, so the sum is the colour (134, 53, 66).
    p.setForeColor(134 + 256 * 53 + 65536 * 66); // "braunrot"
    p.Print(QStringLiteral("x"));
    // The value is 0x80000008: the high bit marks a system colour, and the rest must not be read
    // as a dark red of 8.
    p.setForeColor(-2147483640); // a system colour
    p.Print(QStringLiteral("y"));
    const QList<PrintOp> texts = rec->ops(PrintOp::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].font.bold());
    EXPECT_TRUE(texts[0].font.italic());
    EXPECT_TRUE(texts[0].font.underline());
    EXPECT_TRUE(texts[0].font.strikeOut());
    EXPECT_EQ(texts[0].color, QColor(134, 53, 66));
    EXPECT_EQ(texts[1].color, QColor(Qt::black));
}

// ScaleWidth and ScaleHeight are read after paper, orientation and scale mode are set, and must
// follow all three.
TEST_F(PrinterTest, PrintableAreaFollowsPaperOrientationAndScale) {
    struct Case {
        const char* name;
        std::function<void(Printer&)> setup;
        int mode;
        double width, height;
    } cases[] = {
        {"A4 portrait in mm", [](Printer&) {}, vbMillimeters, 210, 297},
        {"A4 landscape in cm", [](Printer& pr) { pr.setOrientation(vbPRORLandscape); }, vbCentimeters, 29.7,
         21.0},
        {"A4 in twips", [](Printer&) {}, vbTwips, 210 * kMm, 297 * kMm},
        {"A5", [](Printer& pr) { pr.setPaperSize(vbPRPSA5); }, vbMillimeters, 148, 210},
        {"A3", [](Printer& pr) { pr.setPaperSize(vbPRPSA3); }, vbMillimeters, 297, 420},
        {"Letter in inches", [](Printer& pr) { pr.setPaperSize(vbPRPSLetter); }, vbInches, 8.5, 11},
        {"DL envelope landscape",
         [](Printer& pr) {
             // The envelope is 110 x 220 mm upright; landscape swaps the sides, which gives 22 x
             // 11 cm.
             pr.setPaperSize(vbPRPSEnvDL);
             pr.setOrientation(vbPRORLandscape);
         },
         vbCentimeters, 22.0, 11.0},
        {"C5", [](Printer& pr) { pr.setPaperSize(vbPRPSEnvC5); }, vbMillimeters, 162, 229},
        {"C6", [](Printer& pr) { pr.setPaperSize(vbPRPSEnvC6); }, vbMillimeters, 114, 162},
        {"C65 by its size", [](Printer& pr) { pr.setPaperSizeMm(229, 114); }, vbMillimeters, 229, 114},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the default paper and orientation. The font is left alone because
        // it has no part in the size of the page.
        p.reset();
        p.setBackend(rec);
        c.setup(p);
        p.setScaleMode(c.mode);
        EXPECT_NEAR(p.ScaleWidth(), c.width, c.width * 0.002);
        EXPECT_NEAR(p.ScaleHeight(), c.height, c.height * 0.002);
    }
    // A printer's unprintable border is not part of the scale.
    auto bordered = std::make_shared<RecordingBackend>(600, QMarginsF(240, 240, 240, 480));
    p.reset();
    p.setBackend(bordered);
    p.setScaleMode(vbMillimeters);
    // Left and right take 480 twips, about 8.5 mm, and top and bottom 720 twips, 12.7 mm. That
    // leaves about 201.5 x 284.3 mm of the A4 sheet.
    EXPECT_NEAR(p.ScaleWidth(), 210 - 480 / kMm, 0.1);
    EXPECT_NEAR(p.ScaleHeight(), 297 - 720 / kMm, 0.1);
    // Pixels are the printer's own dots.
    p.setScaleMode(vbPixels);
    // The recorder was made with 600 dots per inch: about 11425.5 twips of width are 7.93 inches,
    // or some 4761 dots.
    EXPECT_NEAR(p.ScaleWidth(), (210 * kMm - 480) / 1440 * 600, 1);
}

TEST_F(PrinterTest, LinesBoxesAndPictures) {
    p.setScaleMode(vbCentimeters);
    // 255 is pure red, as red is the lowest byte. The line and the filled box, which name no
    // colour, must take it.
    p.setForeColor(255);
    p.Line(1, 1, 3, 2);
    // Given from the lower right corner to the upper left, to show that the corners may come in
    // either order. 0xFF0000 is blue here, not red.
    p.Line(3, 2, 1, 1, 0xFF0000, LineKind::Box);
    p.Line(1, 1, 3, 2, std::nullopt, LineKind::FilledBox);
    // The position moves to the end point of the last call, (3, 2).
    EXPECT_NEAR(p.CurrentX(), 3, 1e-9);
    EXPECT_NEAR(p.CurrentY(), 2, 1e-9);
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::green);
    p.PaintPicture(picture, 1, 2, 10, 5);
    p.setScaleMode(vbTwips);
    // Without a size PaintPicture goes by the resolution of the image: 300 pixels at 300 dots per
    // inch are 1440 twips, 100 pixels are 480.
    picture.setDotsPerMeterX(qRound(300 / 0.0254));
    picture.setDotsPerMeterY(qRound(300 / 0.0254));
    p.PaintPicture(picture, 0, 0); // its own size: 1 x 1/3 inch

    const QList<PrintOp> lines = rec->ops(PrintOp::Line);
    // Exactly one, so a box is recorded as an operation of its own and not as four lines.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_NEAR(lines[0].pos.x(), kCm, 0.01);
    EXPECT_NEAR(lines[0].to.x(), 3 * kCm, 0.01);
    EXPECT_NEAR(lines[0].to.y(), 2 * kCm, 0.01);
    EXPECT_EQ(lines[0].color, QColor(255, 0, 0));
    const QList<PrintOp> boxes = rec->ops(PrintOp::Rect);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_NEAR(boxes[0].pos.x(), kCm, 0.01); // drawn from the lower right corner, stored normalised
    EXPECT_NEAR(boxes[0].size.width(), 2 * kCm, 0.01);
    EXPECT_NEAR(boxes[0].size.height(), kCm, 0.01);
    EXPECT_EQ(boxes[0].color, QColor(0, 0, 255));
    const QList<PrintOp> filled = rec->ops(PrintOp::FilledRect);
    ASSERT_EQ(filled.size(), 1);
    EXPECT_EQ(filled[0].color, QColor(255, 0, 0));
    const QList<PrintOp> images = rec->ops(PrintOp::Image);
    ASSERT_EQ(images.size(), 2);
    EXPECT_NEAR(images[0].pos.y(), 2 * kCm, 0.01);
    EXPECT_NEAR(images[0].size.width(), 10 * kCm, 0.01); // stretched whatever its shape
    EXPECT_NEAR(images[0].size.height(), 5 * kCm, 0.01);
    EXPECT_EQ(images[0].imageSize, QSize(300, 100));
    EXPECT_NEAR(images[1].size.width(), 1440, 1);
    EXPECT_NEAR(images[1].size.height(), 480, 1);
    // An empty image is an error, not a picture of size zero.
    EXPECT_THROW(p.PaintPicture(QImage(), 0, 0), VbError);
}

// Follows a document through its states: the first output opens it, EndDoc sends it, KillDoc drops
// it, and the page number goes back to 0 when none is open.
TEST_F(PrinterTest, PagesAndDocuments) {
    EXPECT_FALSE(p.documentOpen());
    p.EndDoc(); // nothing open: nothing sent
    EXPECT_TRUE(rec->ops().isEmpty());

    p.setScaleMode(vbCentimeters);
    // Moves away from the top so that the reset of the position by NewPage can be seen.
    p.setCurrentY(5);
    p.Print(QStringLiteral("eins"));
    EXPECT_EQ(p.Page(), 1);
    p.setOrientation(vbPRORLandscape); // applies from the next page
    p.NewPage();
    EXPECT_EQ(p.Page(), 2);
    EXPECT_NEAR(p.CurrentX(), 0, 1e-9);
    EXPECT_NEAR(p.CurrentY(), 0, 1e-9);
    p.Print(QStringLiteral("zwei"));
    p.EndDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_EQ(p.Page(), 0);
    EXPECT_EQ(rec->texts(1), QStringList{QStringLiteral("eins")});
    EXPECT_EQ(rec->texts(2), QStringList{QStringLiteral("zwei")});
    EXPECT_EQ(rec->ops(PrintOp::Text).at(1).pos.y(), 0);
    ASSERT_EQ(rec->ops(PrintOp::Begin).size(), 1);
    // The setup travels with the operation that starts a page: the first page keeps portrait
    // although the orientation was changed while it was open.
    EXPECT_EQ(rec->ops(PrintOp::Begin).at(0).setup.orientation, vbPRORPortrait);
    EXPECT_EQ(rec->ops(PrintOp::NewPage).at(0).setup.orientation, vbPRORLandscape);
    EXPECT_EQ(rec->documentsEnded(), 1);

    // The next output opens a new document; KillDoc throws it away.
    p.Print(QStringLiteral("drei"));
    EXPECT_EQ(rec->ops(PrintOp::Begin).size(), 2);
    p.KillDoc();
    EXPECT_EQ(rec->ops().last().kind, PrintOp::Abort);
    // Still the one document from before, as a killed document does not count as ended.
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_FALSE(p.documentOpen());
    p.KillDoc(); // nothing open
    EXPECT_EQ(rec->ops(PrintOp::Abort).size(), 1);
}

// A refused value must raise error 380 and leave the property as it was, so a setter has to check
// before it stores.
TEST_F(PrinterTest, InvalidPropertyValuesAreRefused) {
    const std::function<void()> cases[] = {
        [&] { p.setScaleMode(vbUser); },   [&] { p.setScaleMode(8); },
        [&] { p.setOrientation(0); },      [&] { p.setOrientation(3); },
        [&] { p.setPaperSize(999); },      [&] { p.setPaperSize(vbPRPSUser); }, // no size given yet
        [&] { p.setPaperSizeMm(0, 100); }, [&] { p.setFontSize(0); },
        [&] { p.setCopies(0); },
    };
    // A value that is accepted is reported with its index and the loop goes on, so one run shows
    // all such cases.
    for (size_t i = 0; i < std::size(cases); ++i) {
        try {
            cases[i]();
            ADD_FAILURE() << "case " << i << " accepted";
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), 380) << "case " << i;
        }
    }
    // Still the defaults after all the refused calls.
    EXPECT_EQ(p.ScaleMode(), vbTwips);
    EXPECT_EQ(p.Orientation(), vbPRORPortrait);
    EXPECT_EQ(p.PaperSize(), vbPRPSA4);
    EXPECT_EQ(p.Copies(), 1);
    p.setCopies(3);
    p.Print(QStringLiteral("x"));
    // The number of copies reaches the back-end in the setup of Begin, so it has to be set before
    // the first output.
    EXPECT_EQ(rec->ops(PrintOp::Begin).at(0).setup.copies, 3);
}

TEST_F(PrinterTest, CurrentPrinterIsChosenByNameAmongTheInstalled) {
    // Two names differ only in letter case, so a search that ignores case has two matches to
    // choose from.
    setInstalledPrinters(QList<PrinterInfo>{
        {QStringLiteral("Laser"), QStringLiteral("usb://1"), QStringLiteral("HP LaserJet"), false},
        {QStringLiteral("Tinte"), QStringLiteral("ipp://2"), QStringLiteral("Epson"), true},
        {QStringLiteral("LASER"), QStringLiteral("usb://3"), QStringLiteral("Brother"), false},
    });
    // Done after the list is set, so that the printer picks its device from this list.
    p.reset();
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Tinte")); // the system's default
    EXPECT_EQ(Printers().size(), 3);

    EXPECT_TRUE(p.selectDevice(QStringLiteral("laser")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("LASER")); // the last of the matches
    EXPECT_EQ(p.Port(), QStringLiteral("usb://3"));
    EXPECT_EQ(p.DriverName(), QStringLiteral("Brother"));
    // An unknown name returns false and the printer chosen before stays.
    EXPECT_FALSE(p.selectDevice(QStringLiteral("Fax")));
    EXPECT_EQ(p.DeviceName(), QStringLiteral("LASER"));
}

TEST_F(PrinterTest, NoInstalledPrinterIsAPrinterError) {
    p.reset(); // the device back-end, and no printer installed
    EXPECT_EQ(p.DeviceName(), QString());
    // Measuring works without a device, printing does not.
    EXPECT_GT(p.TextWidth(QStringLiteral("Text")), 0);
    EXPECT_GT(p.ScaleWidth(), 0);
    try {
        p.Print(QStringLiteral("x"));
        ADD_FAILURE() << "printed without a printer";
    } catch (const VbError& e) {
        // 482 is the printer error, raised by the first output and not by reset() or the measuring
        // above.
        EXPECT_EQ(e.number(), 482);
    }
    // The failed start must not leave a document half open, or the next output would go on in it.
    EXPECT_FALSE(p.documentOpen());
}

TEST_F(PrinterTest, PdfHoldsThePagesInOrder) {
    const QString path = dir() + QStringLiteral("/Ausdruck.pdf");
    // Leaves the recorder; from here the output goes to a real file.
    p.reset();
    p.printToPdf(path);
    p.setScaleMode(vbCentimeters);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(12);
    p.setCurrentX(2);
    p.setCurrentY(3);
    p.Print(QStringLiteral("Marke"));
    p.Print(QStringLiteral("Erste Zeile"));
    // Without a line end, so the next Print joins on. The text read back must hold both parts as
    // one line.
    p.Print(QStringLiteral("Größe: 10 €"), false);
    p.Print(QStringLiteral(" und mehr"));
    p.Line(1, 10, 19, 10);
    p.Line(1, 11, 5, 12, 0x0000FF, LineKind::FilledBox);
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    p.PaintPicture(picture, 1, 13, 4, 2);
    EXPECT_NEAR(p.ScaleWidth(), 21.0, 0.01); // a PDF page has no unprintable border
    EXPECT_NEAR(p.ScaleHeight(), 29.7, 0.01);
    // Takes effect with the NewPage below, so page one stays portrait; the sizes read by pdfinfo
    // prove it.
    p.setOrientation(vbPRORLandscape);
    p.NewPage();
    p.setFontName(QStringLiteral("Courier New"));
    p.Print(QStringLiteral("Zweite Seite"));
    EXPECT_FALSE(QFile::exists(path)); // not before the document ends
    p.EndDoc();

    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".part")));
    const QStringList pages = pdfText(path).split(u'\f');
    ASSERT_EQ(pages.size(), 3) << pdfText(path).toStdString(); // two pages and what follows the last feed
    const QString first = pages[0];
    // The tool writes the text in reading order, so rising indexes show that the lines stand below
    // each other as printed.
    const qsizetype a = first.indexOf(QStringLiteral("Marke"));
    const qsizetype b = first.indexOf(QStringLiteral("Erste Zeile"));
    const qsizetype c = first.indexOf(QStringLiteral("Größe: 10 € und mehr"));
    EXPECT_GE(a, 0) << first.toStdString();
    EXPECT_GT(b, a);
    EXPECT_GT(c, b) << first.toStdString();
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Zweite Seite")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Marke")));
    const QString info =
        poppler(QStringLiteral("pdfinfo"),
                {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), path});
    // pdfinfo puts a line about the rotation between the two sizes, and the pattern steps over it.
    const QRegularExpression sizes(QStringLiteral("Page +1 size: +([0-9.]+) x ([0-9.]+)[^\\n]*\\n"
                                                  "[^\\n]*\\nPage +2 size: +([0-9.]+) x ([0-9.]+)"));
    const QRegularExpressionMatch pm = sizes.match(info);
    ASSERT_TRUE(pm.hasMatch()) << info.toStdString();
    // In points: 210 mm / 25.4 x 72 = 595.3 and 297 mm gives 841.9.
    EXPECT_NEAR(pm.captured(1).toDouble(), 595.3, 0.5); // A4 portrait, then landscape
    EXPECT_NEAR(pm.captured(2).toDouble(), 841.9, 0.5);
    EXPECT_NEAR(pm.captured(3).toDouble(), 841.9, 0.5);
    EXPECT_NEAR(pm.captured(4).toDouble(), 595.3, 0.5);

    // The first text starts 2 cm from the left edge, its cell 3 cm from the top.
    const QString bbox = pdfText(path, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("1")});
    const QRegularExpression word(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Marke<"));
    const QRegularExpressionMatch m = word.match(bbox);
    ASSERT_TRUE(m.hasMatch()) << bbox.toStdString();
    // The boxes are in points from the top left: 2 cm are 56.7 and 3 cm are 85.0. Down the page
    // more is allowed, since the box of a word need not start at the top of its line.
    EXPECT_NEAR(m.captured(1).toDouble(), 2 / 2.54 * 72, 1.5);
    EXPECT_NEAR(m.captured(2).toDouble(), 3 / 2.54 * 72, 3);
}

// A killed document must leave the folder as it was, whether or not the target existed before.
TEST_F(PrinterTest, KillDocLeavesNoFileAndKeepsAnOldOne) {
    const QString fresh = dir() + QStringLiteral("/neu.pdf");
    p.reset();
    p.printToPdf(fresh);
    p.Print(QStringLiteral("verworfen"));
    p.KillDoc();
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_FALSE(QFile::exists(fresh + QStringLiteral(".part")));

    const QString old = dir() + QStringLiteral("/alt.pdf");
    ASSERT_TRUE(writeBytes(old, "earlier output"));
    p.printToPdf(old);
    p.Print(QStringLiteral("verworfen"));
    p.KillDoc();
    // The old content survives only because nothing is written to the target itself before the
    // document ends.
    EXPECT_EQ(readBytes(old), QByteArray("earlier output"));
    EXPECT_FALSE(QFile::exists(old + QStringLiteral(".part")));
}

TEST_F(PrinterTest, PdfIntoAMissingFolderIsPathNotFound) {
    p.reset();
    // Naming the target raises nothing; the missing folder is noticed by the first Print, which
    // has to open the document.
    p.printToPdf(dir() + QStringLiteral("/fehlt/Ausdruck.pdf"));
    try {
        p.Print(QStringLiteral("x"));
        ADD_FAILURE() << "printed into a missing folder";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), VbError::kPathNotFound);
    }
    EXPECT_FALSE(p.documentOpen());
}

TEST_F(PrinterTest, GlobalPrinterTakesARecordingBackEnd) {
    // This printer is shared by the whole program, so it is reset before use and again at the end;
    // otherwise later code would go on printing into this test's recorder.
    printer().reset();
    auto own = std::make_shared<RecordingBackend>();
    printer().setBackend(own);
    printer().Print(QStringLiteral("global"));
    printer().EndDoc();
    EXPECT_EQ(own->texts(), QStringList{QStringLiteral("global")});
    printer().reset();
}
