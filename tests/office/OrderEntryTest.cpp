// The order command: the order line in the remarks, its separator and the
// room it needs, a cancelled form, the CD order that opens the envelope.
#include "office/OrderEntry.h"
#include "OfficeFixture.h"
#include "OrderOperator.h"
#include "env/Statistics.h"
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "printing/Umschlag.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

// The separator starts at three characters of remarks: "ab" gets none, "abc" gets a line break.
// Remarks that already end with a line break get no second one.
TEST(OrderLine, SeparatorAndRoomFollowTheRemarks) {
    struct Case {
        const char* remarks;
        const char* separator;
    };
    for (const Case& c : {Case{"", ""}, Case{"ab", ""}, Case{"abc", "\r\n"}, Case{"alt\r\n", ""}})
        EXPECT_EQ(OrderLineSeparator(QString::fromUtf8(c.remarks)), QString::fromUtf8(c.separator))
            << c.remarks;
    // The extra text is trimmed before it goes into brackets, and an empty one leaves no brackets
    // behind.
    EXPECT_EQ(OrderLineBuild("01.02.2026 +7 %Post §:9", "12.50", "0.76", " Online "),
              "01.02.2026 +7 %Post §:9 Ein:12.50 Aus:0.76 (Online)");
    EXPECT_EQ(OrderLineBuild("01.02.2026 +7 %Post §:9", "12.50", "0.76", ""),
              "01.02.2026 +7 %Post §:9 Ein:12.50 Aus:0.76");
    // Remarks "abc" + CR LF + a line of 10 + 3 must stay below the bound.
    EXPECT_TRUE(OrderLineFits("abc", QString(10, u'x'), 19));
    // 3 + 2 + 10 + 3 is 18. That is below 19 and fits, but it is not below 18, so a line that
    // exactly reaches the bound is refused.
    EXPECT_FALSE(OrderLineFits("abc", QString(10, u'x'), 18));
}

namespace {

// Runs the order command on one customer whose remarks are "alt", with a scripted operator in
// place of the modal form.
class OrderCommand : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        VatRate = 19;
        fixDay(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        // Both counters hold the last number used, so the tests expect order 7 and invoice 21.
        writeBytes(officeIni(), "[Allgemein]\r\nAuftragsNr=6\r\nRechnungNr=20\r\n");
        customerShow({{FieldLastName, "Muster"}, {FieldRemarks, "alt"}, {FieldIndex, "3"}});
    }
    void TearDown() override {
        // The handler counts into a member of this fixture, so it is taken out before the base
        // class clears up.
        setModalHandler({});
        OfficeTest::TearDown();
    }
    // The operator's part while the form is shown: choices, then OK or cancel.
    void operatorDoes(std::function<void(BestellCode&)> fill, bool ok) {
        setModalHandler(orderOperator(std::move(fill), ok, envelopes));
    }
    // How often the operator met the envelope form; a post order leaves it at 0, a CD order raises
    // it to 1.
    int envelopes = 0;
};

} // namespace

// Follows a booked order from the form into the remarks box and into the record's line in the
// list.
TEST_F(OrderCommand, TheSavedOrderLineJoinsTheRemarksOfTheRecord) {
    operatorDoes(
        [](BestellCode& f) {
            f.strgArtikel[5]->setChecked(true);
            f.txtEin->setEditText("29,90");
            f.txtAuftragsZusatz->setEditText("Online");
        },
        true);
    mnuVAuftragErstellen_Click();
    // The amounts are typed and shown with a comma but stand in the order line with a point: 29,90
    // becomes 29.90.
    const QString line = "15.12.2026 +7 Terbel %Post §:21 Ein:29.90 Aus:0.76 (Online)";
    TextBox& remarks = addressWindow().Feld(FieldRemarks);
    EXPECT_EQ(remarks.Text(), "alt\r\n" + line);
    // A record is one line with tabs between its fields, so the line break inside the remarks is
    // held there as two degree signs.
    EXPECT_TRUE(addressWindow().Liste().List(0).contains("\talt°°" + line + "\t"));
    EXPECT_EQ(RecordLineField(addressWindow().Liste().List(0), FieldChanged), "15.12.2026");
    // The first 12 characters are the date, a blank and the plus sign; the selection starts at the
    // order number, here "7 Terbel".
    EXPECT_EQ(remarks.SelText(), line.mid(12));
    EXPECT_FALSE(BestellCodeLoaded());
    EXPECT_EQ(envelopes, 0);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
}

TEST_F(OrderCommand, ACdOrderOpensTheEnvelope) {
    operatorDoes(
        [](BestellCode& f) {
            f.optMedi[3]->setChecked(true);
            f.txtEin->setEditText("5");
        },
        true);
    mnuVAuftragErstellen_Click();
    EXPECT_EQ(envelopes, 1);
    // No article is ticked, so the medium follows the order number directly.
    EXPECT_TRUE(addressWindow().Feld(FieldRemarks).Text().endsWith("+7 %CD §:21 Ein:5 Aus:2.75"));
}

// The order number is drawn when the form loads, so a cancel leaves a gap: the counter stands at
// 7. The invoice counter stays at 20.
TEST_F(OrderCommand, ACancelledFormChangesNothingButTheOrderNumber) {
    const QString lineBefore = addressWindow().Liste().List(0);
    operatorDoes([](BestellCode& f) { f.strgArtikel[5]->setChecked(true); }, false);
    mnuVAuftragErstellen_Click();
    EXPECT_EQ(addressWindow().Feld(FieldRemarks).Text(), "alt");
    EXPECT_EQ(addressWindow().Liste().List(0), lineBefore);
    EXPECT_FALSE(BestellCodeLoaded());
    EXPECT_EQ(readBytes(officeIni()), QByteArray("[Allgemein]\r\nAuftragsNr=7\r\nRechnungNr=20\r\n"));
    EXPECT_FALSE(QFileInfo::exists(office() + "/Post/Aufträge_2026-4"));
}

TEST_F(OrderCommand, RemarksNearlyFullAskFirst) {
    // 99 characters of room left: no question; 98: the question, and Cancel ends.
    addressWindow().Feld(FieldRemarks).setText(QString(RemarksBoundNow() - 99, u'x'));
    const int room = RemarksBoundNow() - int(addressWindow().Feld(FieldRemarks).Text().size());
    // The bound is asked for again once the text is in the box. If it had moved, the test would
    // stop here instead of failing later on a dialog count.
    ASSERT_EQ(room, 99);
    operatorDoes([](BestellCode&) {}, false);
    mnuVAuftragErstellen_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u); // only the cancel question
    addressWindow().Feld(FieldRemarks).setText(addressWindow().Feld(FieldRemarks).Text() + "x");
    // Drops the calls of the first run, so that the count below belongs to the second run alone.
    scriptedDialogs().clear();
    scriptedDialogs().answer(vbCancel);
    mnuVAuftragErstellen_Click();
    // Had the form opened, its cancel question would be a second call. One call shows that the
    // command ended before the form.
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Bemerkungsfeld bald voll");
}

// The folder named here is not created. The command has to report its path and stop before the
// form is loaded; the operator's part fails the test if it is reached.
TEST_F(OrderCommand, WithoutABackOfficeFolderTheFormDoesNotOpen) {
    IniWrite(QString(), "Allgemein", "VertriebOrdner", dir() + "/fehlt");
    operatorDoes([](BestellCode&) { ADD_FAILURE() << "the form opened"; }, false);
    scriptedDialogs().answer(vbOK);
    mnuVAuftragErstellen_Click();
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.contains(dir() + "/fehlt"))
        << scriptedDialogs().last().text.toStdString();
    EXPECT_FALSE(BestellCodeLoaded());
}
