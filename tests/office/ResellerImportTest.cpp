/*
 * Checks how TAB-separated reseller rows become address records, and how a stock phrase gets into
 * the remarks. The parsing tests call the functions directly; the import test sends the same kind
 * of row through the clipboard and reads the result back from the main list. Row columns count
 * from 1 and have their own order, so column 7 of a row ends up as field 1 of a record. The clock
 * stands at 1 March 2026, the date that new addresses and phrases receive.
 */
#include "OfficeToolsFixture.h"

#include "office/ResellerImport.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "records/RecordLine.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// A reseller row of 26 columns, each followed by a TAB; the given columns (from 1) set.
QString resellerRow(const QMap<int, QString>& columns, int count = 26) {
    QString row;
    // A column missing from the map still gets its TAB, so the later ones keep their places.
    for (int c = 1; c <= count; ++c)
        row += columns.value(c) + u'\t';
    return row;
}

// The values mix capitals, small letters, outer blanks and a decimal comma on purpose, so that one
// row shows how each is tidied.
const QMap<int, QString> kOrder{
    {1, "14.12.2026"},   {3, "Korvins-Paket (Verzalen, Merkan, Dornik und Solvik) Program Registration"},
    {7, " MÜLLER "},     {8, "von bergen"},
    {9, "Firma GmbH"},   {10, "Hauptstr. 1"},
    {11, "berlin"},      {12, "10115"},
    {14, "DEUTSCHLAND"}, {15, "anna@example.org"},
    {16, "030 123"},     {19, "123456789"},
    {25, "12,50"}};

class ResellerImportTest : public OfficeToolsTest {
protected:
    void SetUp() override {
        OfficeToolsTest::SetUp();
        setClock([] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0)); });
    }
    // Splits the line stored in the list, so a check sees what was saved and not merely what the
    // form shows.
    RecordFieldArray fieldsOf(int index) const { return RecordLineSplit(main->Liste().List(index)); }
};

TEST_F(ResellerImportTest, RowValuesGoIntoTheirFields) {
    // The line end is needed: a row without one is not returned.
    const QList<RecordFieldArray> rows = ResellerRowsParse(resellerRow(kOrder) + QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 1);
    const RecordFieldArray& f = rows[0];
    EXPECT_EQ(f[15], QStringLiteral("14.12.2026"));
    EXPECT_EQ(f[1], QStringLiteral("Müller"));      // capitals become name case
    EXPECT_EQ(f[2], QStringLiteral("Von Bergen"));  // all small: name case too
    EXPECT_EQ(f[10], QStringLiteral("Firma GmbH")); // mixed case stays
    EXPECT_EQ(f[5], QStringLiteral("Berlin"));
    EXPECT_EQ(f[4], QStringLiteral("10115"));
    EXPECT_EQ(f[6], QString());
    EXPECT_EQ(f[14], QStringLiteral("Anna@example.org")); // all small: capitalised like a name
    EXPECT_EQ(f[7], QStringLiteral("030 123"));
    // The remarks are put together from several columns: the date, the product shortened to
    // Korvinspaket, column 19 behind a plus sign and column 25 with its comma turned into a point,
    // 12,50 to 12.50. The closing blank belongs to the result.
    EXPECT_EQ(f[11], QStringLiteral("14.12.2026 Korvinspaket +123456789 $:ShareItImport Ein:12.50 "));
}

TEST_F(ResellerImportTest, RowsAndColumnsNeedTheirEnds) {
    struct Case {
        const char* name;
        QString text;
        int rows;
    };
    const QString row = resellerRow(kOrder);
    // A CR, a LF or the pair ends a row, and the pair counts once: two rows with CR LF give 2,
    // with no empty rows between. Text after the last end is dropped, so a complete row without an
    // end gives 0.
    for (const Case& c :
         {Case{"CrOnly", row + "\r" + row + "\r", 2}, Case{"CrLf", row + "\r\n" + row + "\r\n", 2},
          Case{"LfOnly", row + "\n", 1}, Case{"LastRowWithoutEnd", row + "\r\n" + row, 1},
          Case{"NoEndAtAll", row, 0}, Case{"Empty", "", 0}})
        EXPECT_EQ(ResellerRowsParse(c.text).size(), c.rows) << c.name;

    // A last column without its TAB does not count.
    QString cut = resellerRow({{1, "01.01.2026"}, {7, "Meier"}}, 6) + QStringLiteral("Meier");
    // The text has six closed columns and then "Meier" as an unclosed seventh. The row itself
    // still counts: its name stays empty and its date reaches the remarks.
    const QList<RecordFieldArray> rows = ResellerRowsParse(cut + QStringLiteral("\r\n"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1], QString());
    EXPECT_EQ(rows[0][11], QStringLiteral("01.01.2026 "));
}

TEST_F(ResellerImportTest, PaymentStatesBecomeMarks) {
    struct Case {
        const char* state;
        const char* mark;
    };
    for (const Case& c :
         {Case{"No money will arrive", "!!!NoMoney"}, Case{"Waiting for money to arrive", "!!!Waiting"},
          Case{"Payment charged back", "!!!PaymentChargedBack"},
          Case{"payment refunded", "!!!PaymentRefunded"}}) {
        // The two blanks before the x come out as one, while the date in front of the state is
        // kept.
        const QString remarks =
            QStringLiteral("01.01.2026 ") + QString::fromUtf8(c.state) + QStringLiteral("  x");
        EXPECT_EQ(ResellerRemarksClean(remarks),
                  QStringLiteral("01.01.2026 ") + QString::fromUtf8(c.mark) + QStringLiteral(" x"));
    }
}

TEST_F(ResellerImportTest, ImportMakesOneAddressPerRow) {
    // Two columns and 34 empty ones make the 36 of a list line. This address was there before the
    // import and must stay first and unchanged.
    main->Liste().setItems({QStringLiteral(" \tAlt\t") + QString(34, u'\t')});
    QMap<int, QString> second = kOrder;
    second[7] = QStringLiteral("Schulz");
    second[1] = QString(); // no date: the new address's own date stays
    // The handler takes its rows from the clipboard, so they have to be there before the click.
    QGuiApplication::clipboard()->setText(resellerRow(kOrder) + QStringLiteral("\r\n") + resellerRow(second) +
                                          QStringLiteral("\r\n"));
    mnuImportShareit_Click();
    ASSERT_EQ(main->Liste().ListCount(), 3);
    EXPECT_EQ(fieldsOf(1)[1], QStringLiteral("Müller"));
    EXPECT_EQ(fieldsOf(1)[15], QStringLiteral("14.12.2026"));
    // Field 16 gets the day of the import even where field 15 has the row's own date. In the
    // second row, which has no date, both show 01.03.2026.
    EXPECT_EQ(fieldsOf(1)[16], QStringLiteral("01.03.2026"));
    EXPECT_EQ(fieldsOf(2)[1], QStringLiteral("Schulz"));
    EXPECT_EQ(fieldsOf(2)[15], QStringLiteral("01.03.2026"));
    EXPECT_FALSE(fieldsOf(2)[23].isEmpty());
    EXPECT_EQ(fieldsOf(0)[1], QStringLiteral("Alt"));
}

TEST_F(ResellerImportTest, StockPhraseReplacesTheSelection) {
    main->Liste().setItems({QStringLiteral(" \tKunde\t") + QString(34, u'\t')});
    main->Liste().setListIndex(0);
    main->Feld(11).setText(QStringLiteral("erst ALT dann"));
    // Positions count from 0, so start 5 and length 3 cover exactly "ALT". The blanks on both
    // sides stay, and with the phrase's own closing blank there are two before "dann".
    main->Feld(11).setSelStart(5);
    main->Feld(11).setSelLength(3);
    mnuFloskel_Click(1);
    EXPECT_EQ(main->Feld(11).Text(), QStringLiteral("erst 01.03.2026 Floskel: NN nicht abgeholt !!!  dann"));
    // The new text must also reach the stored list line, not just the text box, and field 16 takes
    // the current date.
    EXPECT_EQ(fieldsOf(0)[11], QStringLiteral("erst 01.03.2026 Floskel: NN nicht abgeholt !!!  dann"));
    EXPECT_EQ(fieldsOf(0)[16], QStringLiteral("01.03.2026"));
    EXPECT_EQ(main->tabPage(), 0);
    // The & of the menu caption is dropped, the closing blank is kept and the date goes in front.
    EXPECT_EQ(StockPhraseNote(QStringLiteral("&Floskel: x ")), QStringLiteral("01.03.2026 Floskel: x "));
}

} // namespace
