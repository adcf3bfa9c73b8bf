/*
 * Runs the preset jobs of the order form through mnuJobSpezi_Click with the indexes 0 to 4 and
 * reads back the fields, buttons and transfer INI entry they set. The fixture writes an order
 * counter and selects one customer before the form is fetched, because loading the form already
 * draws a number. Job 2 works from the remarks field and puts two questions, so the answers have
 * to be queued before the click. The two functions that derive its proposals are also called
 * directly with raw remarks.
 */
#include "OfficeToolsFixture.h"

#include "office/BestellCode.h"
#include "office/OrderJobs.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "support/RecordLines.h"
#include "templates/TemplatesIni.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

class OrderJobsTest : public OfficeToolsTest {
protected:
    void SetUp() override {
        OfficeToolsTest::SetUp();
        // Must be in place before bestellCode() is first called: loading the form draws its order
        // number from this counter. The tests therefore compare with orderNumber() and not with a
        // literal.
        IniWrite(backOffice + QStringLiteral("/Vertrieb.ini"), QStringLiteral("Allgemein"),
                 QStringLiteral("AuftragsNr"), QStringLiteral("10301"));
        main->Liste().setItems({recordlines::make({{0, " "}, {1, "Kunde"}, {23, "7"}})});
        main->Liste().setListIndex(0);
        OrderJobsRegister();
    }
    void TearDown() override {
        // TransferIniPath is a global and outlives the test. DebitReminderProposals relies on
        // finding it empty.
        TransferIniPath.clear();
        OfficeToolsTest::TearDown();
    }
    // Job 2 with the remarks, its two questions answered as given.
    void debitReminder(const QString& remarks, const QString& number, const QString& amount) {
        // The remarks go in first because the job reads them when it is clicked. The queued
        // answers are used in the order of the questions: first the order number, then the amount.
        main->Feld(11).setText(remarks);
        scriptedDialogs().answerText(number);
        scriptedDialogs().answerText(amount);
        bestellCode().mnuJobSpezi_Click(2);
    }
};

TEST_F(OrderJobsTest, DebitReminderProposesTheFirstOrderAndItsIncomePlusFifteen) {
    // The path has to be set before the click, since the job names the extra document in this INI
    // and leaves that out when the path is empty.
    TransferIniPath = dir() + QStringLiteral("/Transfer.ini");
    // The answer 40 differs on purpose from the proposal, which is 35 for these remarks, so the
    // check of txtEin shows that the answer is taken and not the proposal.
    debitReminder(QStringLiteral("12.03.2026 +10234 Korvinspaket %Post $:Last §:815 Ein:19.90 Aus:0.77"),
                  QStringLiteral("10234"), QStringLiteral("40"));
    ASSERT_EQ(scriptedDialogs().calls().size(), 2u);
    EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Erstauftrags-Nummer"));
    EXPECT_EQ(scriptedDialogs().calls()[0].text,
              QStringLiteral("Wie lautet die ursprüngliche Auftragsnummer?"));
    EXPECT_EQ(scriptedDialogs().calls()[1].title, QStringLiteral("Geforderter Betrag"));
    BestellCode& f = bestellCode();
    // Loading the form drew the next order number.
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), QStringLiteral("Lastschrift 10234/") +
                                                    QString::number(f.orderNumber()) +
                                                    QStringLiteral(" incl. Bankgebühren"));
    EXPECT_EQ(f.txtRechnungsModus->currentIndex(), 1);
    EXPECT_TRUE(f.checkKeineRechnung->isChecked());
    EXPECT_TRUE(f.optZahlung[6]->isChecked());
    EXPECT_EQ(f.txtEin->currentText(), QStringLiteral("40"));
    EXPECT_EQ(IniRead(TransferIniPath, QStringLiteral("ZuletztBez"), QStringLiteral("DocExtra")),
              QStringLiteral("_Z-LastschriftNichtOk"));
}

TEST_F(OrderJobsTest, DebitReminderProposals) {
    struct Case {
        const char* remarks;
        const char* number;
        const char* amount;
    };
    // The number is cut from up to five characters behind the plus sign and trimmed, so "+
    // 9876543" gives "9876"; with no plus sign the text's first five are taken, "Tel 1". The
    // income is rounded to a whole number before 15 is added, halves going to the even neighbour:
    // 7,5 becomes 8 and gives 23, while 20.5 becomes 20 and gives 35. Without "Ein:" the 12 of
    // "Tel 12 Uhr" still counts, hence 27, and empty remarks leave the bare 15.
    for (const Case& c :
         {Case{"12.03.2026 +10234 Korvinspaket %Post $:Last §:815 Ein:19.90 Aus:0.77", "10234", "35"},
          Case{"Tel 12 Uhr anrufen", "Tel 1", "27"}, Case{"", "", "15"},
          Case{"+ 9876543 Ein:7,5x", "9876", "23"}, Case{"Ein:20.5 +1", "1", "35"}}) {
        EXPECT_EQ(OrderJobFirstOrderProposal(QString::fromUtf8(c.remarks)), QString::fromUtf8(c.number))
            << c.remarks;
        EXPECT_EQ(OrderJobAmountProposal(QString::fromUtf8(c.remarks)), QString::fromUtf8(c.amount))
            << c.remarks;
    }
    // Without a transfer INI no extra document is named; cancelled answers leave the values empty.
    main->Feld(11).setText(QStringLiteral("Tel 12 Uhr anrufen"));
    scriptedDialogs().cancel();
    scriptedDialogs().cancel();
    bestellCode().mnuJobSpezi_Click(2);
    EXPECT_EQ(bestellCode().txtRechnungsTyp->currentText(), QStringLiteral("Lastschrift /") +
                                                                QString::number(bestellCode().orderNumber()) +
                                                                QStringLiteral(" incl. Bankgebühren"));
    EXPECT_EQ(bestellCode().txtEin->currentText(), QString());
    EXPECT_FALSE(QFile::exists(dir() + QStringLiteral("/Transfer.ini")));
}

TEST_F(OrderJobsTest, ResellerMonthOfJanuaryNamesDecember) {
    // A January date makes the step back to the previous month cross the year: 2027-01 has to
    // become 2026-12.
    setClock([] { return QDateTime(QDate(2027, 1, 15), QTime(10, 0)); });
    BestellCode& f = bestellCode();
    f.mnuJobSpezi_Click(4);
    EXPECT_EQ(main->Feld(27).Text(), QStringLiteral("ShareIt 2026-12 Inkasso"));
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), QStringLiteral("ShareIt 2026-12 Inkasso"));
    // The tag carries the "$:" prefix that payments have in the remarks line, while the caption
    // goes without it.
    EXPECT_EQ(BestellCode::Tag(f.optZahlung[2]), QStringLiteral("$:ShareIt.Inkasso"));
    EXPECT_EQ(f.optZahlung[2]->text(), QStringLiteral("ShareIt.Inkasso"));
    EXPECT_EQ(f.optZahlung[2]->toolTip(), QStringLiteral("ShareIt.Inkasso Monatsabrechnung für 2026-12"));
    // The job relabels payment button 2 but leaves button 0 as the chosen one.
    EXPECT_TRUE(f.optZahlung[0]->isChecked());
    EXPECT_TRUE(f.strgArtikel[0]->isChecked());
    EXPECT_TRUE(f.optMedi[2]->isChecked());
    EXPECT_EQ(f.txtAus->Text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.txtRechnungsModus->currentText(), QStringLiteral("Rechnung"));
}

TEST_F(OrderJobsTest, DealerUpdateAndAdvertisingPresets) {
    BestellCode& f = bestellCode();
    // Article 3 is ticked beforehand to show that the job clears an earlier choice and does not
    // merely add article 0.
    f.strgArtikel[3]->setChecked(true);
    f.mnuJobSpezi_Click(0);
    EXPECT_TRUE(f.strgArtikel[0]->isChecked());
    EXPECT_FALSE(f.strgArtikel[3]->isChecked());
    EXPECT_TRUE(f.optMedi[3]->isChecked());
    EXPECT_EQ(f.txtAuftragsZusatz->currentText(), QStringLiteral("Händler"));
    EXPECT_EQ(f.ListWerbegeschenk->currentItem()->text(), QStringLiteral("Kuli"));
    EXPECT_EQ(f.txtEin->currentText(), QStringLiteral("0"));

    // The form is not reloaded between the jobs, so each starts from what the one before left
    // behind. Job 1 has to take back the article that job 0 ticked.
    f.mnuJobSpezi_Click(1);
    EXPECT_FALSE(f.strgArtikel[0]->isChecked());
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), QStringLiteral("CD-ROM Update"));

    f.mnuJobSpezi_Click(3);
    EXPECT_TRUE(f.optMedi[2]->isChecked());
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), QStringLiteral("Werbungskosten"));
    EXPECT_EQ(f.txtAnzahlLiz->currentIndex(), 1);
    EXPECT_EQ(f.txtAus->Text(), QStringLiteral("0,00"));
}

} // namespace
