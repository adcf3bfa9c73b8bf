// Label sheets: completing a chosen type in Etiketten.txt, the cell of a
// label on the recording printer, and the next free cell kept in the file.
#include "printing/LabelSheet.h"
#include "PrintingFixture.h"
#include "env/ini/IniFile.h"
#include "printing/LabelText.h"
#include "support/RecordLines.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A millimetre is 1440 / 25.4, about 56.7 twips. The recorder's positions are divided by this, so
// that expected places can be written in the millimetres of the label file.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

class LabelSheetTest : public PrintingTest {
protected:
    // Replaces the whole label file behind the settings cache. The cache has to be dropped
    // afterwards, or a later read could still be answered from the previous content.
    void sheet(const QByteArray& text) {
        writeFile(QStringLiteral("Etiketten.txt"), text);
        inifile::cacheDrop();
    }
    // The fallback "?" makes a missing key visible: it cannot be mistaken for a stored 0 or 1.
    QString key(const char* type, const char* name) {
        return IniRead(LabelFilePath(), QString::fromUtf8(type), QString::fromUtf8(name),
                       QStringLiteral("?"));
    }
    // Row and column count from 1 here, so "3/1" is the first cell of the third row.
    QString position(const char* type) {
        return key(type, "Aktuelle Position Zeile") + u'/' + key(type, "Aktuelle Position Spalte");
    }
    // Row and column 0 stand for the cell stored in the file. Each call passes advance as true, so
    // it also moves the stored cell on by one; the expected positions in the tests count on that.
    void print(const char* type, int row, int column, const QString& text = QStringLiteral("Anna")) {
        const bool advance = true;
        LabelPrintAt(printer(), QString::fromUtf8(type), row, column, text, offsetX, offsetY, advance);
    }
    // Where the first word of the last printed label stands, in mm.
    QPointF labelAt() const {
        const QList<PrintOp> texts = rec->ops(PrintOp::Text);
        // (-1, -1) marks that nothing was printed; no test here expects a label at that place.
        return texts.isEmpty() ? QPointF(-1, -1) : texts.last().pos / kTwipsPerMm;
    }
    double offsetX = 0;
    double offsetY = 0;
};

} // namespace

TEST_F(LabelSheetTest, TheCellFollowsMarginsPitchesAndOffsets) {
    sheet("[Avery]\r\nLinker Seitenrand=8\r\nHorizontalabstand=70\r\nOberer "
          "Seitenrand=15\r\nVertikalabstand=37\r\n"
          "Breite=66\r\nHöhe=33\r\nEti pro Zeile=3\r\nEti pro Spalte=8\r\n");
    offsetX = 2;
    offsetY = 1;
    // Column 3 lies two pitches from the left margin: 8 + 2 * 70 + 2 = 150. Row 2 lies one pitch
    // from the top margin: 15 + 37 + 1 = 53.
    print("Avery", 2, 3);
    EXPECT_NEAR(labelAt().x(), 150, 1e-6);
    EXPECT_NEAR(labelAt().y(), 53, 1e-6);
    EXPECT_EQ(position("Avery"), QStringLiteral("3/1"))
        << "row 2, column 3 of three columns goes on at row 3";
    // One label of a sheet of 3 x 8 = 24 leaves the sheet unfinished, so the document stays open
    // for the next label.
    EXPECT_EQ(rec->documentsEnded(), 0);

    // The values stand in the order left margin, top margin, horizontal pitch, vertical pitch,
    // width, height. The right and bottom edges come from the size, not from the pitch: 150 + 66 =
    // 216 and 53 + 33 = 86.
    LabelGeometry g{8, 15, 70, 37, 66, 33};
    const LabelCell c = LabelCellOf(g, 2, 3, 2, 1);
    EXPECT_EQ(QRectF(QPointF(c.left, c.top), QPointF(c.right, c.bottom)),
              QRectF(QPointF(150, 53), QPointF(216, 86)));
}

TEST_F(LabelSheetTest, TheLastCellEndsTheSheetAndTheFileStartsAgain) {
    sheet("[A]\r\nEti pro Zeile=3\r\nEti pro Spalte=8\r\nAktuelle Position Zeile=8\r\nAktuelle Position "
          "Spalte=3\r\n");
    const LabelTypeView view = LabelTypeChoose(QStringLiteral("A"));
    EXPECT_EQ(view.row, 8);
    EXPECT_EQ(view.column, 3);
    // Row 8, column 3 is cell 24 of 24. The step after it ends the document and wraps the stored
    // cell to 1/1 instead of writing a row 9.
    print("A", view.row, view.column);
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(position("A"), QStringLiteral("1/1"));
    // No row or column given: the stored cell.
    print("A", 0, 0);
    EXPECT_NEAR(labelAt().x(), 0, 1e-6);
    EXPECT_EQ(position("A"), QStringLiteral("1/2"));
}

TEST_F(LabelSheetTest, InALabelRunTheNextCellGoesOverTheOldBytesAtOnce) {
    sheet("[A]\r\nEti pro Zeile=3\r\nEti pro Spalte=12\r\nAktuelle Position Zeile=1\r\nAktuelle Position "
          "Spalte=1\r\n");
    LabelTypeChoose(QStringLiteral("A"));
    const QString path = LabelFilePath();
    // Gives 0 when the file cannot be examined. The number identifies the file itself and not its
    // name, which is how a replaced file is told from one written in place.
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    // Reads the raw bytes past the settings cache, as another program would see them.
    const auto onDisk = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The first label completes the type's missing keys: a rewrite.
    print("A", 1, 1);
    // Every rewrite makes a new file, while the old one is still there, so a
    // rewrite since then shows as another inode.
    const ino_t before = inode();
    {
        // The run lasts as long as this object lives, so the inner block decides which cells are
        // written in place.
        const LabelRunPositions run(QStringLiteral("A"));
        print("A", 1, 1);
        EXPECT_TRUE(onDisk().contains("Aktuelle Position Zeile=1\r\nAktuelle Position Spalte=2\r\n"))
            << "another reader sees the cell at once";
        // From 1/2 the two labels lead to 1/3 and then over the row's end to 2/1. Both numbers
        // keep one digit, so the new values fit exactly over the old bytes.
        print("A", 0, 0);
        print("A", 0, 0);
        EXPECT_TRUE(onDisk().contains("Aktuelle Position Zeile=2\r\nAktuelle Position Spalte=1\r\n"));
        EXPECT_EQ(inode(), before) << "written over the old bytes, not a new file";
        // Row 10 is longer than row 9: the file is rewritten, both keys together.
        print("A", 9, 3);
        EXPECT_TRUE(onDisk().contains("Aktuelle Position Zeile=10\r\nAktuelle Position Spalte=1\r\n"));
        // After the rewrite the run still has to find its place: the stored 10/1 is used and moves
        // on to 10/2.
        print("A", 0, 0);
        EXPECT_EQ(position("A"), QStringLiteral("10/2"));
    }
    EXPECT_EQ(position("A"), QStringLiteral("10/2"));
    // Outside a run every cell is a rewrite synced to the disk, as before.
    const ino_t rewritten = inode();
    print("A", 0, 0);
    EXPECT_NE(inode(), rewritten);
    EXPECT_EQ(position("A"), QStringLiteral("10/3"));
}

TEST_F(LabelSheetTest, ALabelRunHoldsTheFilesLockBetweenCellsAndLetsGoForAnyOtherWrite) {
    sheet("[A]\r\nEti pro Zeile=3\r\nEti pro Spalte=8\r\n");
    LabelTypeChoose(QStringLiteral("A"));
    const QString lockFile = LabelFilePath() + QStringLiteral(".lock");
    {
        const LabelRunPositions run(QStringLiteral("A"));
        print("A", 1, 1);
        EXPECT_TRUE(QFile::exists(lockFile)) << "kept for the next cell";
        // Another write of this program to the file neither waits for the
        // run's lock nor is lost, and the run's next cell sees it.
        QElapsedTimer took;
        took.start();
        IniWrite(LabelFilePath(), QStringLiteral("A"), QStringLiteral("Info"), QStringLiteral("Zweckform"));
        EXPECT_LT(took.elapsed(), 1000);
        print("A", 0, 0);
        EXPECT_EQ(key("A", "Info"), QStringLiteral("Zweckform"));
        // The first read may have come from the cache; after the drop the value has to come from
        // the disk.
        inifile::cacheDrop();
        EXPECT_EQ(key("A", "Info"), QStringLiteral("Zweckform"));
        EXPECT_EQ(position("A"), QStringLiteral("1/3"));
    }
    EXPECT_FALSE(QFile::exists(lockFile)) << "let go when the run ends";
}

TEST_F(LabelSheetTest, AnEmptySectionChosenIsCompletedAndPresented) {
    sheet("[Leer]\r\n");
    const LabelTypeView view = LabelTypeChoose(QStringLiteral("Leer"));
    // Choosing a type fills missing pitches and sizes with 0 and missing counts and positions with
    // 1. Printing a type that was not chosen before writes other defaults, 30 and 20, as a later
    // test shows.
    for (const char* k : {"Horizontalabstand", "Breite", "Vertikalabstand", "Höhe"})
        EXPECT_EQ(key("Leer", k), QStringLiteral("0")) << k;
    for (const char* k :
         {"Eti pro Zeile", "Eti pro Spalte", "Aktuelle Position Zeile", "Aktuelle Position Spalte"})
        EXPECT_EQ(key("Leer", k), QStringLiteral("1")) << k;
    EXPECT_EQ(view.rows, 1);
    EXPECT_EQ(view.columns, 1);
    EXPECT_EQ(view.info, QStringLiteral("\r\n0,0 x 0,0 mm\r\n1 x 1 Etiketten\r\n"));
}

TEST_F(LabelSheetTest, ChoosingHoldsSizesToThePitch) {
    struct Case {
        const char* keys;
        const char* width;
    };
    const Case cases[] = {
        {"Horizontalabstand=70\r\nBreite=80\r\n", "70"},
        {"Horizontalabstand=70.4\r\n", "70"},
        {"Horizontalabstand=12,5\r\n", "12"},
        {"Horizontalabstand=70\r\nBreite=66\r\n", "66"},
    };
    // A width above the pitch is cut to it (80 becomes 70), and a smaller one stays (66). A
    // missing width is taken from the pitch without its fraction, with either decimal sign: 70.4
    // gives 70 and 12,5 gives 12.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sheet(QByteArray("[T]\r\n") + c.keys);
        LabelTypeChoose(QStringLiteral("T"));
        EXPECT_EQ(key("T", "Breite"), QString::fromLatin1(c.width));
    }
}

TEST_F(LabelSheetTest, AStoredCellOutsideTheListsShowsTheFirstColumn) {
    sheet("[T]\r\nEti pro Zeile=3\r\nEti pro Spalte=8\r\nAktuelle Position Zeile=5\r\nAktuelle Position "
          "Spalte=4\r\n");
    // With three columns there is no column 4 to show, so the view falls back to 1. Row 5 is
    // within the eight rows and is kept; the two are checked apart.
    const LabelTypeView view = LabelTypeChoose(QStringLiteral("T"));
    EXPECT_EQ(view.row, 5);
    EXPECT_EQ(view.column, 1);
}

TEST_F(LabelSheetTest, ATypeWithoutKeysPrintsWithTheDefaultsWrittenIn) {
    sheet("[Weg]\r\n");
    offsetX = 2;
    offsetY = 1;
    // LabelTypeChoose is left out on purpose here: the print itself has to complete the section,
    // and with usable pitches.
    print("Weg", 0, 0);
    const char* expected[][2] = {{"Eti pro Zeile", "1"},      {"Eti pro Spalte", "1"},
                                 {"Linker Seitenrand", "0"},  {"Oberer Seitenrand", "0"},
                                 {"Horizontalabstand", "30"}, {"Breite", "30"},
                                 {"Vertikalabstand", "20"},   {"Höhe", "20"}};
    for (const auto& kv : expected)
        EXPECT_EQ(key("Weg", kv[0]), QString::fromUtf8(kv[1])) << kv[0];
    EXPECT_EQ(position("Weg"), QStringLiteral("1/1"));
    // Both margins were completed with 0, so just the offsets 2 and 1 remain.
    EXPECT_NEAR(labelAt().x(), 2, 1e-6);
    EXPECT_NEAR(labelAt().y(), 1, 1e-6);
    EXPECT_EQ(rec->documentsEnded(), 1) << "a sheet of one label is full after it";
}

TEST(LabelPositionStep, OnAndBackThroughTheSheet) {
    struct Case {
        LabelPosition at;
        int direction;
        LabelPosition to;
    };
    // Three columns, eight rows; indexes from 0.
    const Case cases[] = {
        {{0, 0}, -1, {0, 0}}, {{2, 0}, -1, {1, 2}}, {{7, 2}, 1, {0, 0}},
        {{1, 2}, 1, {2, 0}},  {{1, 1}, 1, {1, 2}},
    };
    for (const Case& c : cases) {
        // Rows come before columns in the call. Stepping back from the first cell stays there,
        // back from {2, 0} lands on the last column of row 1, and on from {7, 2} wraps to the
        // start.
        const LabelPosition to = LabelPositionStep(c.at, 8, 3, c.direction);
        EXPECT_EQ(to.row, c.to.row) << c.at.row << "/" << c.at.column << " " << c.direction;
        EXPECT_EQ(to.column, c.to.column) << c.at.row << "/" << c.at.column << " " << c.direction;
    }
}

TEST_F(LabelSheetTest, TheLabelTextIsTrimmedAndThreeLineBreaksBecomeTwo) {
    // Four line ends follow the first name and three remain: one group of three shrinks to two and
    // the fourth is kept. The spaces around the name and the line ends after the last one go
    // entirely.
    writeFile(QStringLiteral("Eti.msk"), "  Anna  \r\n\r\n\r\n\r\nBerlin\r\n\r\n\r\n");
    EXPECT_EQ(LabelTextOf(QStringLiteral("Eti"), recordlines::make({})),
              QStringLiteral("Anna\r\n\r\n\r\nBerlin"));
    EXPECT_EQ(LabelTextOf(QStringLiteral("Fehlt"), recordlines::make({})), QString());
}
