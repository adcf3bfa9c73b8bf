#include "SearchFixture.h"
#include "common/MessageText.h"
#include "records/AddressListUndo.h"
#include "search/Ersetzen.h"
#include "search/ReplaceRecords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

using recordlines::field;
using recordlines::make;

ReplaceOptions opts(const QString& s, const QString& r, bool matchCase = false) {
    ReplaceOptions o;
    o.search = s;
    o.replacement = r;
    o.matchCase = matchCase;
    o.today = QDate(2026, 6, 15);
    o.fields.fill(true);
    o.fields[15] = o.fields[23] = false;
    return o;
}

} // namespace

TEST(ReplaceInRecord, CasesCountsAndLimits) {
    const struct {
        const char* what;
        QString line;
        ReplaceOptions o;
        int changed;
        QString field1; // the surname afterwards
    } cases[] = {
        {"any case without the option", make({{1, "MÜLLER müller"}}), opts("müller", "Meier"), 1,
         "Meier Meier"},
        {"only the exact case with it", make({{1, "MÜLLER müller"}}), opts("müller", "Meier", true), 1,
         "MÜLLER Meier"},
        {"another case only: left alone", make({{1, "MÜLLER"}}), opts("müller", "Meier", true), 0, "MÜLLER"},
        {"a field counts once", make({{1, "a a a"}, {2, "a"}}), opts("a", "b"), 2, "b b b"},
        {"replacement holding the search", make({{1, "aXa"}}), opts("a", "aa"), 1, "aaXaa"},
        {"the same text still counts", make({{1, "Kiel"}}), opts("Kiel", "Kiel"), 1, "Kiel"},
        {"not found", make({{1, "Kiel"}}), opts("Bremen", "x"), 0, "Kiel"},
        {"empty search does nothing", make({{1, "Kiel"}}), opts("", "x"), 0, "Kiel"},
    };
    for (const auto& c : cases) {
        const ReplaceOutcome out = ReplaceInRecord(c.line, c.o);
        EXPECT_EQ(out.changedFields, c.changed) << c.what;
        EXPECT_EQ(field(out.line, 1), c.field1) << c.what;
        EXPECT_FALSE(out.tooLong) << c.what;
    }
}

TEST(ReplaceInRecord, ChosenFieldsStampAndTheLineLimit) {
    ReplaceOptions o = opts("x", "y");
    o.fields.fill(false);
    o.fields[2] = true;
    o.fields[16] = true;
    o.stampDate = true;
    const ReplaceOutcome out = ReplaceInRecord(make({{1, "x"}, {2, "x"}, {16, "x"}}), o);
    EXPECT_EQ(field(out.line, 1), "x"); // not chosen
    EXPECT_EQ(field(out.line, 2), "y");
    EXPECT_EQ(field(out.line, 16), "15.06.2026"); // the stamp wins over the replacement
    EXPECT_EQ(out.changedFields, 2);

    // A record the replacement would make too long stays as it was and is counted.
    const QString near = make({{11, QString(950, 'a')}, {1, "kurz"}});
    const ReplaceOutcome longer = ReplaceInRecord(near, opts("a", "aa"));
    EXPECT_TRUE(longer.tooLong);
    EXPECT_EQ(longer.changedFields, 0);
    EXPECT_EQ(longer.line, near);
    EXPECT_FALSE(ReplaceInRecord(near, opts("kurz", "lang")).tooLong);
}

TEST(ReplaceInRecord, VisitOrderWrapsAndEndsWithTheCurrent) {
    EXPECT_EQ(ReplaceVisitOrder(4, 1), (std::vector<int>{2, 3, 0, 1}));
    EXPECT_EQ(ReplaceVisitOrder(4, 3), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ReplaceVisitOrder(3, -1), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ReplaceVisitOrder(1, 0), (std::vector<int>{0}));
    EXPECT_TRUE(ReplaceVisitOrder(0, -1).empty());
    EXPECT_EQ(MsgTextFormat(ReplaceProgressText(1, 1, 0, 1, 2)),
              "1 Text in 1 Adresse ersetzt.\r\n\r\n50% erledigt.");
    EXPECT_EQ(
        MsgTextFormat(ReplaceProgressText(1234, 2, 1, 3, 3)),
        "1.234 Texte in 2 Adressen ersetzt.\r\n\r\n1 Adresse bleibt unverändert, sie würde länger als 1024 "
        "Zeichen.\r\n100% erledigt.");
}

namespace {

class ErsetzenTest : public SearchTest {
protected:
    void TearDown() override {
        delete ersetzenWindow();
        SearchTest::TearDown();
    }
};

} // namespace

TEST_F(ErsetzenTest, OpensWithTheFieldsAndTheLastSettings) {
    IniWrite({}, {}, "ErsetzenTxt0", "alt");
    IniWrite({}, {}, "ErsetzenOptCase", "1");
    IniWrite({}, {}, "ErsetzenOptSelect", "1");
    fill({make({{1, "a"}}), make({{1, "b"}})});
    main->Liste().setSelected(0, true); // one selected: the option stays off
    mnuErsetzen_Click();
    Ersetzen& e = *ersetzenWindow();
    EXPECT_EQ(e.ListeFelder->count(), 34);
    EXPECT_EQ(e.txt0->currentText(), "alt");
    EXPECT_TRUE(e.optCase->isChecked());
    EXPECT_FALSE(e.optSelekt->isEnabled());
    EXPECT_FALSE(e.optSelekt->isChecked());
    for (int i = 0; i < e.ListeFelder->count(); ++i)
        EXPECT_EQ(e.ListeFelder->item(i)->checkState() == Qt::Checked,
                  e.ListeFelder->item(i)->text() != "geändert am");
    e.befFelder_Click(0);
    EXPECT_FALSE(e.options().fields[1]);
    e.befFelder_Click(1);
    EXPECT_TRUE(e.options().fields[16]);
    EXPECT_FALSE(e.options().fields[15]);
}

TEST_F(ErsetzenTest, EmptySearchIsRefusedARunIsOneUndoStep) {
    fill({make({{1, "Müller"}, {5, "Bremen"}}), make({{1, "Meier"}, {5, "bremen"}}), make({{1, "Albers"}})});
    main->Liste().setListIndex(1);
    mnuErsetzen_Click();
    Ersetzen& e = *ersetzenWindow();
    e.txt0->setEditText("");
    scriptedDialogs().answer(vbOK);
    e.befOk_Click();
    EXPECT_EQ(scriptedDialogs().last().text,
              "Bitte geben Sie zuerst den Text ein, nach dem gesucht werden soll.");
    EXPECT_EQ(field(main->Liste().List(0), 5), "Bremen");

    const QStringList before = main->Liste().items();
    e.txt0->setEditText("bremen");
    e.txt1->setEditText("Hamburg");
    e.optCase->setChecked(false);
    e.befOk_Click();
    EXPECT_EQ(field(main->Liste().List(0), 5), "Hamburg");
    EXPECT_EQ(field(main->Liste().List(1), 5), "Hamburg");
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    EXPECT_EQ(e.bezInfo->text(), "2 Texte in 2 Adressen ersetzt.\r\n\r\n100% erledigt.");
    EXPECT_EQ(DataModified, -1);
    EXPECT_TRUE(e.befOk->isEnabled());
    EXPECT_EQ(IniRead({}, {}, "ErsetzenTxt0"), "bremen");
}
