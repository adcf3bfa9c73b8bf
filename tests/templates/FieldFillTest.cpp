/*
 * Checks how one field of the address list is filled with a text the user is asked for. The menu
 * tests load rows, choose the field through ActiveFieldIndex and ActiveFieldValid, queue an answer
 * in the scripted dialogs and then call mnuErsetzenFillFeld_Click(). The answer has to be queued
 * first, because the handler asks while it runs. Two further tests call FieldFillLines() on plain
 * string lists, without a window.
 */
#include "templates/FieldFill.h"
#include "../records/Records2Fixture.h"
#include "env/ini/Ini.h"
#include "platform/VbError.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordLine.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>

using recordlines::field;
using recordlines::make;

class FieldFillTest : public Records2Test {
protected:
    // Rows N0, N1 and so on share the town "Alt" in field 5 and a date in field 16, so a change to
    // either shows. Index 5 with ActiveFieldValid at -1 makes the town the field to fill.
    void load(int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << make({{1, QStringLiteral("N%1").arg(i)},
                           {5, QStringLiteral("Alt")},
                           {16, QStringLiteral("01.01.2001")}});
        main->Liste().setItems(lines);
        ActiveFieldIndex = 5;
        ActiveFieldValid = -1;
    }
    QStringList towns() const {
        QStringList out;
        for (const QString& l : main->Liste().items())
            out << field(l, 5);
        return out;
    }
};

TEST_F(FieldFillTest, OneSelectedRowFillsAllAndKeepsTheChangedDate) {
    load(3);
    main->Liste().setListIndex(1);
    // A single selected row does not narrow the filling: the question speaks of all 3 addresses,
    // and all 3 towns change.
    main->Liste().setSelected(1, true);
    scriptedDialogs().answerText(QStringLiteral("Neustadt"));
    mnuErsetzenFillFeld_Click();
    const DialogCall& ask = scriptedDialogs().last();
    EXPECT_EQ(ask.title, QStringLiteral("Füllen des Feldes Ort"));
    EXPECT_EQ(ask.text,
              QStringLiteral("Bitte legen Sie einen Text fest, welcher im\r\nFeld »Ort« aller 3 Adressen "
                             "eingetragen werden soll?\r\n\r\nEine Eingabe von {Nichts} dient als spezieller "
                             "Platzhalter zum Löschen der Feldinhalte."));
    EXPECT_EQ(towns(), (QStringList{"Neustadt", "Neustadt", "Neustadt"}));
    EXPECT_EQ(field(main->Liste().List(2), 16), QStringLiteral("01.01.2001"));
    EXPECT_EQ(IniRead(QString(), QString(), QStringLiteral("FillField")), QStringLiteral("Neustadt"));
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(main->Feld(5).Text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(DataModified, -1);
    EXPECT_EQ(status(), QStringLiteral("Bereit"));
}

TEST_F(FieldFillTest, OnlyTheSelectedRowsAndNichtsEmpties) {
    load(5);
    main->Liste().setListIndex(0);
    // With 3 of 5 rows selected the filling keeps to rows 0, 2 and 4, and the selection survives
    // it.
    for (int r : {0, 2, 4})
        main->Liste().setSelected(r, true);
    scriptedDialogs().answerText(QStringLiteral("{Nichts}"));
    mnuErsetzenFillFeld_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.contains(QStringLiteral("aller 3 selektierter Adressen")));
    EXPECT_EQ(towns(), (QStringList{"", "Alt", "", "Alt", ""}));
    EXPECT_EQ(main->Liste().SelCount(), 3);
    EXPECT_TRUE(main->Liste().Selected(4));
}

TEST_F(FieldFillTest, EmptyAnswerOrNoFocusedFieldChangesNothing) {
    load(2);
    scriptedDialogs().cancel();
    mnuErsetzenFillFeld_Click();
    EXPECT_EQ(towns(), (QStringList{"Alt", "Alt"}));
    EXPECT_EQ(DataModified, 0);
    ActiveFieldValid = 0;
    mnuErsetzenFillFeld_Click(); // no dialog
}

namespace {
// A progress bar that fails: the filling stops halfway.
class FailingProgressWindow : public AddressWindowStandIn {
public:
    void progress(int) override { throw VbError(5); }
};
} // namespace

TEST_F(FieldFillTest, AFillingThatFailsHalfwayLeavesEveryAddressInTheList) {
    FailingProgressWindow failing;
    addressWindowSet(&failing);
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << make({{1, QStringLiteral("N%1").arg(i)}, {5, QStringLiteral("Alt")}});
    failing.Liste().setItems(lines);
    ActiveFieldIndex = 5;
    ActiveFieldValid = -1;
    scriptedDialogs().answerText(QStringLiteral("Neustadt"));
    mnuErsetzenFillFeld_Click();
    // The usual window goes back before the ASSERT, which may leave the test early and destroy
    // `failing`.
    addressWindowSet(main);
    ASSERT_EQ(failing.Liste().ListCount(), 300);
    // The names show that no row was lost, doubled or moved; how many towns were already filled is
    // left open.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(field(failing.Liste().List(i), 1), QStringLiteral("N%1").arg(i));
}

TEST(FieldFillLines, StopsAfterTheRowBeingFilled) {
    QStringList lines(10, QStringLiteral("a\t"));
    // Stopping at 4 leaves rows 0 to 3 filled and counted, while row 4 keeps its old text.
    const int filled = FieldFillLines(lines, 2, QStringLiteral("x"), {}, [](int n) { return n == 4; });
    EXPECT_EQ(filled, 4);
    EXPECT_EQ(recordlines::field(lines[3], 2), QStringLiteral("x"));
    EXPECT_EQ(lines[4], QStringLiteral("a\t"));
    // The filled line is brought to full width: "a" with one tab comes out with 36.
    EXPECT_EQ(lines[3].count(u'\t'), 36);
}

TEST(FieldFillLines, SameAsJoiningTheFieldsAgain) {
    const QStringList lines = {make({{0, "K"}, {1, "Name"}, {11, "a°°b"}}), make({{1, "ohne Rubrik"}}),
                               QStringLiteral("kurz\tzeile"), make({{0, "K"}, {3, "mit\x01Steuerzeichen"}}),
                               make({{0, "K"}, {35, "letztes"}})};
    for (int f : {0, 1, 11, 35}) {
        for (const QString& value : {QStringLiteral("neu"), QString(), QStringLiteral("zwei\r\nZeilen")}) {
            QStringList filled = lines;
            FieldFillLines(filled, f, value, {});
            for (int i = 0; i < lines.size(); ++i) {
                // The expected line goes the long way (split, set one field, join), so filling in
                // place has to match it for short lines, empty values and values with a line break
                // too.
                RecordFieldArray fields = RecordLineSplit(lines[i]);
                fields[size_t(f)] = value;
                EXPECT_EQ(filled[i], RecordLineJoin(fields)) << "field " << f << " line " << i;
            }
        }
    }
}
