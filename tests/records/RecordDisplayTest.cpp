/*
 * Checks the way of a record from its line in the list to the field boxes and back. A change of
 * the list index shows the line: boxes, age labels and status panels follow without a further
 * call. Satz_Zusammenfügen goes the other way, building a line from the boxes, storing it, setting
 * DataModified and showing the record again if the line changed. Tests that depend on a date fix
 * the shared clock first and release it at their end.
 */
#include "records/RecordDisplay.h"
#include "RecordsFixture.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/RecordAges.h"
#include "records/RecordLine.h"
#include "support/RecordLines.h"

#include <QLabel>

namespace {

// Replaces the shared clock, at noon of the given day, until setClock({}) is called. A test that
// left it fixed would pass its date on to the next one.
void fixToday(int y, int m, int d) {
    setClock([=] { return QDateTime(QDate(y, m, d), QTime(12, 0)); });
}

} // namespace

TEST(RecordAges, BirthdayCaptionAndTooltip) {
    fixToday(2026, 6, 15);
    // The caption counts from the birthday back in time, the tooltip forward to the next one. For
    // 14 June 2025, seen from 15 June 2026, that is 1 year and 1 day, and 364 days until 14 June
    // 2027. The birth date in 1895 gets no caption but still has its countdown. For 1 July 2026
    // the caption counts from 1 July 2025, which gives 349 days.
    struct Case {
        QDate birthday;
        const char* caption;
        const char* tip;
    } cases[] = {
        {QDate(1986, 6, 15), "40 Jahre alt", "Heute Geburtstag"},
        {QDate(2025, 6, 14), "1 Jahr und 1 Tag alt", "Geburtstag in 364 Tagen"},
        {QDate(2026, 6, 5), "10 Tage", "Geburtstag in 355 Tagen"},
        {QDate(2026, 6, 14), "1 Tag", "Geburtstag in 364 Tagen"},
        {QDate(1895, 6, 1), "", "Geburtstag in 351 Tagen"},
        // A birthday in the future: the formula counts back from the year before.
        {QDate(2026, 7, 1), "349 Tage", "Geburtstag in 16 Tagen"},
    };
    for (const auto& c : cases) {
        const LabelTexts t = BirthdayAgeTexts(c.birthday, today());
        EXPECT_EQ(t.caption, QString::fromUtf8(c.caption)) << c.birthday.toString().toStdString();
        EXPECT_EQ(t.toolTip, QString::fromUtf8(c.tip)) << c.birthday.toString().toStdString();
    }
    setClock({});
}

TEST(RecordAges, CreatedAndChangedCaptions) {
    fixToday(2026, 6, 15);
    EXPECT_EQ(DateAgeTexts(QStringLiteral("05.06.2026"), now()).caption, QStringLiteral("vor 10 Tg."));
    // An empty date is counted from 1 September 1995, and the ">" marks the result as a lower
    // bound, not an exact age.
    const QString days = QString::number(QDate(1995, 9, 1).daysTo(QDate(2026, 6, 15)));
    EXPECT_EQ(DateAgeTexts(QString(), now()).caption,
              QStringLiteral("vor >") + days + QStringLiteral(" Tg."));
    EXPECT_TRUE(DateAgeTexts(QString(), now()).toolTip.startsWith(QStringLiteral(">")));
    // Calendar days count, not hours: at noon a record dated the same day is still 0 days old.
    EXPECT_EQ(DateAgeTexts(QStringLiteral("15.06.2026"), now()).caption, QStringLiteral("vor 0 Tg."));
    setClock({});
}

class RecordDisplay : public RecordsTest {};

TEST_F(RecordDisplay, ShowsTheCurrentLineWithPanels) {
    fixToday(2026, 6, 15);
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "A"}, {1, "Erste"}, {23, "7"}}));
    liste.AddItem(recordlines::make(
        {{0, "B"}, {1, "Zweite"}, {11, QStringLiteral("eins°°zwei")}, {20, "15.06.1986"}, {23, "12"}}));
    // Setting the index is enough to trigger the display; the boxes and panels below are filled by
    // it.
    liste.setListIndex(1);
    EXPECT_EQ(main->Feld(1).Text(), QStringLiteral("Zweite"));
    EXPECT_EQ(main->Feld(11).Text(), QStringLiteral("eins\r\nzwei"));
    EXPECT_EQ(main->bezInfo2(20).text(), QStringLiteral("40 Jahre alt"));
    EXPECT_EQ(main->bezInfo2(20).toolTip(), QStringLiteral("Heute Geburtstag"));
    // The panel counts from one, so list index 1 is position 2.
    EXPECT_EQ(panel("Position"), QStringLiteral(" Pos. 2 von 2 "));
    EXPECT_EQ(panel("Sel"), QStringLiteral(" Sel - "));
    // This number is field 23 of the record, not its place in the list. The same number is
    // appended to the list of records shown last.
    EXPECT_EQ(panel("Index"), QStringLiteral(" #12 "));
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
    EXPECT_EQ(main->LastShownIndex, 1);
    EXPECT_EQ(main->ListeLast().List(main->ListeLast().ListCount() - 1), QStringLiteral("12"));

    // Selecting lines updates the panel at once, although the current record stays the same.
    liste.setSelected(0, true);
    liste.setSelected(1, true);
    EXPECT_EQ(panel("Sel"), QStringLiteral(" Sel 2 "));

    // No current record: boxes empty, position 0, the age labels keep their texts.
    liste.setListIndex(-1);
    EXPECT_EQ(main->Feld(1).Text(), QString());
    EXPECT_EQ(panel("Position"), QStringLiteral(" Pos. 0 von 2 "));
    EXPECT_EQ(panel("Index"), QStringLiteral(" # "));
    EXPECT_EQ(main->bezInfo2(20).text(), QStringLiteral("40 Jahre alt"));
    setClock({});
}

TEST_F(RecordDisplay, RemarksCursorFollowsThePerFileKeyOnlyWhenAnotherRecordIsShown) {
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "A"}, {11, "abcdef"}}));
    liste.AddItem(recordlines::make({{0, "B"}, {11, "uvwxyz"}}));
    IniWrite(ProgramIniPath, QStringLiteral("Adressen.dat"), QStringLiteral("PosBemAtChoose"),
             QStringLiteral("1"));
    liste.setListIndex(0); // index 0 equals LastShownIndex at start: untouched
    EXPECT_EQ(main->Feld(11).SelStart(), 0);
    liste.setListIndex(1);
    // With the key set to 1 the cursor goes behind the last character of "uvwxyz", hence 6.
    EXPECT_EQ(main->Feld(11).SelStart(), 6);
    main->Feld(11).setSelStart(2);
    Satz_Zerlegen(); // the same record again: cursor stays
    EXPECT_EQ(main->Feld(11).SelStart(), 2);
}

TEST_F(RecordDisplay, JoinWritesTheBoxesBackAndDatesTheChange) {
    fixToday(2026, 6, 15);
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "A"}, {1, "Alt"}}));
    liste.setListIndex(0);
    // A TAB separates fields in the stored line, so one typed into a box has to become a blank or
    // it would shift the fields after it.
    main->Feld(1).setText(QStringLiteral("Neu\tmit Tab"));
    // The CR LF can be stored as °° and restored later; the lone CR has no such form and becomes a
    // blank.
    main->Feld(11).setText(QStringLiteral("Zeile 1\r\nZeile 2\rlose"));
    main->Feld(0).setText(QString());
    // Mode 0 writes today's date into field 16; mode 1, used in the tests below, leaves that field
    // as it is.
    Satz_Zusammenfügen(0);
    const QString line = liste.List(0);
    EXPECT_EQ(recordlines::field(line, 0), QStringLiteral(" "));
    EXPECT_EQ(recordlines::field(line, 1), QStringLiteral("Neu mit Tab"));
    EXPECT_EQ(recordlines::field(line, 11), QStringLiteral("Zeile 1°°Zeile 2 lose"));
    EXPECT_EQ(recordlines::field(line, 16), QStringLiteral("15.06.2026"));
    // 36 fields, each closed by its own TAB, the last one included.
    EXPECT_EQ(line.count(u'\t'), 36);
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(main->Feld(0).Text(), QStringLiteral(" ")); // shown again after the join
    setClock({});
}

TEST_F(RecordDisplay, JoinOnAnEmptyListAppendsAndSelects) {
    main->Feld(1).setText(QStringLiteral("Erster"));
    // With no line to replace, the join has to add one and make it both current and selected, so
    // that later joins have a target.
    Satz_Zusammenfügen(1);
    ASSERT_EQ(main->Liste().ListCount(), 1);
    EXPECT_EQ(main->Liste().ListIndex(), 0);
    EXPECT_TRUE(main->Liste().Selected(0));
    EXPECT_EQ(recordlines::field(main->Liste().List(0), 1), QStringLiteral("Erster"));
    EXPECT_EQ(recordlines::field(main->Liste().List(0), 16), QString()); // date mode 1
}

TEST_F(RecordDisplay, UnchangedJoinLeavesListAndPanelsButCountsAsChanged) {
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "A"}, {1, "Name"}}));
    liste.setListIndex(0);
    // A marker: a new display would overwrite it with "Bereit", so its survival shows that the
    // record was not shown again.
    main->StatusBar().panel(QStringLiteral("Status")).setText(QStringLiteral("anders"));
    DataModified = 0;
    Satz_Zusammenfügen(1);
    // The flag is set by the join itself, even though the new line equals the old one.
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(status(), QStringLiteral("anders")); // no new display
}

TEST_F(RecordDisplay, RemarksBoundIsSetAtEveryJoinAndNeverCutsText) {
    RecordList& liste = main->Liste();
    liste.AddItem(recordlines::make({{0, "A"}}));
    liste.setListIndex(0);
    main->Feld(0).setText(QStringLiteral("A"));
    const int others = 1 + 35; // field 0 and the 35 separators of the other fields
    // Fills the remarks exactly to the bound: 1023 less 36 leaves 987 characters.
    main->Feld(11).setText(QString(1023 - others, u'x'));
    Satz_Zusammenfügen(1);
    EXPECT_EQ(main->Feld(11).MaxLength(), 1023 - others);
    // The sound is played because the remarks have reached their bound.
    EXPECT_EQ(played->played.count(QStringLiteral("#SystemHand")), 1);
    EXPECT_EQ(status(), QStringLiteral("Bereit")); // shown again after the join
    // Other fields grow: the remarks keep their text, only typing is limited.
    main->Feld(10).setText(QString(90, u'z'));
    Satz_Zusammenfügen(1);
    EXPECT_EQ(main->Feld(11).Text().size(), 1023 - others);
    // The bound sinks to 897 while the text keeps its 987 characters; cutting it to fit would lose
    // data.
    EXPECT_EQ(main->Feld(11).MaxLength(), 1023 - others - 90);
    // Everything else full: the remarks take no more characters.
    for (int i = 0; i < FieldCount; ++i)
        if (i != 11 && i != 23) main->Feld(i).setText(QString(FieldBoxLimit(i), u'y'));
    Satz_Zusammenfügen(1);
    // Field 23 was left out of the filling, yet the other fields alone use up the 1023 characters.
    EXPECT_EQ(main->Feld(11).MaxLength(), TextBox::NoMoreInput);
}
