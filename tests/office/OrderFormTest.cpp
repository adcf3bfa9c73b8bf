// The order form: loading, the calculation and its timer, the handlers of
// the choices and the form's small commands.
#include "OfficeFixture.h"
#include "env/Statistics.h"
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/StatusBarPanels.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "templates/TemplatesIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Tests the form without the order command around it. The customer has a postcode but no account,
// fax number or e-mail address, so choices that need one of these bring up a warning. A test sets
// the day and the ini file before its first call of bestellCode(), because loading reads both.
class OrderForm : public OfficeTest {
protected:
    void SetUp() override {
        OfficeTest::SetUp();
        VatRate = 19;
        customerShow({{FieldLastName, "Muster"}, {FieldPostcode, "D-12345"}});
    }
    // The entries in the order in which the box holds them, so that sorting can be checked too.
    static QStringList items(const QComboBox& box) {
        QStringList list;
        for (int i = 0; i < box.count(); ++i)
            list << box.itemText(i);
        return list;
    }
};

} // namespace

// Loading raises the counter from 10233 to 10234 and writes it back at once, before anything is
// booked.
TEST_F(OrderForm, LoadingDrawsTheOrderNumberAndFillsTheListsOfTheDay) {
    fixDay(QDateTime(QDate(2026, 12, 20), QTime(10, 0)));
    writeBytes(officeIni(),
               "[Allgemein]\r\nAuftragsNr=10233\r\n[Kontakt_Laut]\r\nBank=Sparkasse\r\nBLZ=10050000\r\n"
               "KontoNr=4711\r\n");
    BestellCode& f = bestellCode();
    EXPECT_EQ(IniRead(officeIni(), "Allgemein", "AuftragsNr"), "10234");
    EXPECT_EQ(f.orderNumber(), 10234);
    EXPECT_EQ(f.txtAuftragsnummer->Text(), "10234");
    EXPECT_EQ(f.StatusBar->panel("Auftrag").text(), " +10234 ");
    EXPECT_EQ(f.StatusBar->panel("Status").text(), "Bereit");
    EXPECT_EQ(OrderAutomationLevel, 10);
    // The design-time choices and the defaults.
    EXPECT_EQ(f.SSTab->currentIndex(), 0);
    EXPECT_TRUE(f.optMedi[2]->isChecked());
    EXPECT_TRUE(f.optZahlung[0]->isChecked());
    EXPECT_EQ(f.txtAnzahlLiz->currentText(), "1");
    EXPECT_EQ(f.ListWerbegeschenk->currentItem()->text(), "--- nix ---");
    EXPECT_EQ(f.txtEin->currentText(), "");
    EXPECT_EQ(f.comboMwSt->currentText(), "19");
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), "Software-Lizenz");
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 1);
    EXPECT_EQ(f.checkKeineRechnung->text(),
              "Keine Rechnung speichern und keine Einnahmen verbuchen\r\n(z. B. Zahlungserinnerung)");
    // Sorted lists: text order.
    EXPECT_EQ(items(*f.txtAuftragsZusatz), QStringList({"", "Online", "Online;PayPal", "Online;ShareIt"}));
    // As text "1" comes before "9", so 10,00 is the first entry and the smaller 9,00 the last.
    EXPECT_EQ(f.txtEin->itemText(0), "10,00");
    EXPECT_EQ(f.txtEin->itemText(f.txtEin->count() - 1), "9,00");
    const QStringList types = items(*f.txtRechnungsTyp);
    // The months offered are the current one and the two before it.
    for (const char* type : {"Lastschrift 10234 incl. Bankgebühren", "Monatsabrechnung für 2026-12",
                             "Monatsabrechnung für 2026-11", "Monatsabrechnung für 2026-10"})
        EXPECT_TRUE(types.contains(QString::fromUtf8(type))) << type;
    // The due date is 15 days after the day of the order: 20.12.2026 gives 04.01.2027. The bank
    // details come from the section Kontakt_Laut.
    EXPECT_EQ(
        f.txtRechnungsZahlung->itemText(3),
        "Gesamtbetrag fällig bis zum 04.01.2027 ohne Abzug. Meine Bankverbindung: Sparkasse, BLZ 10050000, "
        "Konto-Nr. 4711.");
    // Loading leaves both timers running; the code and the postal number of copies are worked out
    // when they fire, not during loading.
    EXPECT_TRUE(f.TimerCalc->isActive());
    EXPECT_TRUE(f.TimerRechnungsAnz->isActive());
}

// Counting back from January has to lower the year as well: 2027-01 is followed by 2026-12 and
// 2026-11.
TEST_F(OrderForm, LoadingInJanuaryNamesTheMonthsBackIntoTheOldYear) {
    fixDay(QDateTime(QDate(2027, 1, 15), QTime(10, 0)));
    writeBytes(officeIni(), "[Konstanten]\r\nMwSt_erheben=0\r\nRechnungen=3\r\n");
    BestellCode& f = bestellCode();
    const QStringList types = items(*f.txtRechnungsTyp);
    for (const char* type :
         {"Monatsabrechnung für 2027-01", "Monatsabrechnung für 2026-12", "Monatsabrechnung für 2026-11"})
        EXPECT_TRUE(types.contains(QString::fromUtf8(type))) << type;
    // Without bank details in the ini the sentence is still built, with its places left empty.
    EXPECT_TRUE(
        f.txtRechnungsZahlung->itemText(3).startsWith("Gesamtbetrag fällig bis zum 30.01.2027 ohne Abzug. "
                                                      "Meine Bankverbindung: , BLZ , Konto-Nr. ."));
    // MwSt_erheben=0 puts 0 in the box although the program's rate is 19.
    EXPECT_EQ(f.comboMwSt->currentText(), "0");
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 3);
    // The first order of a back office is number 1.
    EXPECT_EQ(f.txtAuftragsnummer->Text(), "1");
}

// Calls the timer's handler directly, so the result does not depend on waiting.
TEST_F(OrderForm, TheCalculationBuildsCodeExpensesAndInvoiceType) {
    fixDay(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    BestellCode& f = bestellCode();
    f.txtAuftragsnummer->setText(QString());
    f.TimerCalc_Timer();
    EXPECT_EQ(f.bezCode->text(), "15.12.2026 + %Post");
    EXPECT_EQ(f.txtAus->Text(), "0,76");
    // Loading had put "Software-Lizenz" here; with no article ticked the calculation replaces it
    // with an empty text.
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), "");
    EXPECT_EQ(f.StatusBar->panel("Status").toolTipText(), "Auftrags-Code: 15.12.2026 + %Post");
    EXPECT_TRUE(f.TimerAutomatisierung->isActive());

    // The package ticked after a program clears the program.
    f.txtAuftragsnummer->setText("10234");
    // The order of the ticks matters: the package (0) comes after program 1 and clears it, while
    // article 5 may stand beside the package.
    f.strgArtikel[1]->setChecked(true);
    f.strgArtikel[0]->setChecked(true);
    f.strgArtikel[5]->setChecked(true);
    // The answer has to be ready before the payment is chosen, because the warning appears inside
    // that call.
    scriptedDialogs().answer(vbOK); // no account yet
    f.optZahlung[5]->setChecked(true);
    f.ListWerbegeschenk->setCurrentRow(2);
    f.txtAnzahlLiz->setCurrentIndex(3);
    f.checkKeineRechnung->setChecked(true);
    f.TimerCalc_Timer();
    EXPECT_FALSE(f.strgArtikel[1]->isChecked());
    // Payment 5 gives $:Last, row 2 of the gifts the cup and entry 3 of the quantities Anz:3.
    EXPECT_EQ(f.bezCode->text(), "15.12.2026 +10234 Korvinspaket;Terbel %Post $:Last Werb:Tasse Anz:3");
    EXPECT_EQ(f.txtAus->Text(), "6,34");
    EXPECT_EQ(f.txtRechnungsTyp->currentText(), "Korvinspaket, Terbel-Lizenz");
    // Ticked just before the calculation, which takes the tick away again for this order.
    EXPECT_FALSE(f.checkKeineRechnung->isChecked());

    // Copies: a chosen count stays, "keine drucken" goes back to the preset.
    f.comboRechnungsAnz->setCurrentIndex(3);
    f.TimerCalc_Timer();
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 3);
    f.comboRechnungsAnz->setCurrentIndex(0);
    f.TimerCalc_Timer();
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 1);
}

// The timer adds one copy to the preset for delivery by post: 1 gives 2 and 3 gives 4. Entry 9 is
// the last, so 9 stays 9.
TEST_F(OrderForm, ThePostalPresetAddsOneCopyAndStopsAtTheLastEntry) {
    for (const auto& [preset, expected] : {std::pair{"1", 2}, {"3", 4}, {"9", 9}}) {
        writeBytes(officeIni(), QByteArray("[Konstanten]\r\nRechnungen=") + preset + "\r\n");
        // The ini file is written directly and not through the ini functions, so their cache has
        // to be dropped for the new preset to be read.
        inifile::cacheDrop();
        BestellCode& f = bestellCode();
        f.TimerRechnungsAnz_Timer();
        EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), expected) << preset;
        // The preset is read at loading, so the next round needs a fresh form.
        BestellCodeUnload();
    }
    // The preset of the last round, 9, is still in the ini file when this form loads.
    BestellCode& f = bestellCode();
    scriptedDialogs().answer(vbOK); // no e-mail address yet
    f.optMedi[1]->setChecked(true);
    f.TimerRechnungsAnz_Timer();
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 9); // e-mail delivery: no postal preset
}

// A change starts the wait of the calculation timer afresh, so changes in quick succession share
// one run. The test holds as long as the timer's interval lies between 500 and 1500 milliseconds.
TEST_F(OrderForm, TwoChangesHalfASecondApartGiveOneRecalculation) {
    BestellCode& f = bestellCode();
    // Loading has left the timer running; without this stop its run could be counted as well.
    f.TimerCalc->stop();
    const int before = f.calcRuns();
    f.strgArtikel[5]->setChecked(true);
    QTest::qWait(500);
    f.strgArtikel[6]->setChecked(true);
    QTest::qWait(1500);
    EXPECT_EQ(f.calcRuns(), before + 1);
    // The single run has to see both ticks, not just the first one.
    EXPECT_TRUE(f.bezCode->text().contains("Terbel;Hullan"));
    // The calculation has started this timer; it is stopped so that its handler does not run
    // later.
    f.TimerAutomatisierung->stop();
}

// Goes through the choices on one form, so a step builds on the state and on the dialog count left
// by the one before.
TEST_F(OrderForm, PaymentChoicesSetTheInvoiceTextsAndWarn) {
    IniWrite(QString(), "Vertrieb", "ShareItRefNr", "ABC123");
    BestellCode& f = bestellCode();
    f.optZahlung[6]->setChecked(true);
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 3);
    EXPECT_EQ(f.txtRechnungsZahlung->currentIndex(), 3);
    // Going back to payment 0 also takes back the copies and the sentence that payment 6 had set.
    f.optZahlung[0]->setChecked(true);
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 1);
    EXPECT_EQ(f.txtRechnungsZahlung->currentText(), "Betrag dankend erhalten.");
    f.optZahlung[2]->setChecked(true);
    // The reference number from the ini file goes into both the payment sentence and the order's
    // extra text.
    EXPECT_EQ(f.txtRechnungsZahlung->currentText(), "Betrag dankend erhalten. Buchung über ShareIt ABC123");
    EXPECT_EQ(f.txtAuftragsZusatz->currentText(), "Online;ShareIt-ABC123");
    EXPECT_TRUE(scriptedDialogs().calls().empty());

    // Cash on delivery: "D-12345" has five digits, "1234" not.
    f.optZahlung[1]->setChecked(true);
    EXPECT_TRUE(scriptedDialogs().calls().empty());
    EXPECT_EQ(f.txtRechnungsZahlung->currentText(), "Betrag dankend per Nachnahme erhalten.");
    addressWindow().Feld(FieldPostcode).setText("1234");
    // A radio button that is already checked reports no change, so another payment is chosen first
    // to make the next click count.
    f.optZahlung[0]->setChecked(true);
    scriptedDialogs().answer(vbOK);
    f.optZahlung[1]->setChecked(true);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Nachnamen nur innerhalb Deutschlands möglich");
    // Direct debit without an account: the warning, and the sentence all the same.
    scriptedDialogs().answer(vbOK);
    f.optZahlung[5]->setChecked(true);
    EXPECT_EQ(scriptedDialogs().last().text, "Noch keine Bankverbindung eingegeben!");
    EXPECT_EQ(f.txtRechnungsZahlung->currentIndex(), 2);
    // Fax without a number, e-mail without a valid address.
    scriptedDialogs().answer(vbOK);
    f.optMedi[0]->setChecked(true);
    EXPECT_EQ(scriptedDialogs().last().text, "Noch keine Fax-Nummer eingegeben!");
    // An address without a dot after the @ does not pass as valid.
    addressWindow().Feld(FieldEmail).setText("kunde@beispiel");
    scriptedDialogs().answer(vbOK);
    f.optMedi[1]->setChecked(true);
    EXPECT_EQ(scriptedDialogs().last().text, "Noch keine gültige eMail-Adresse eingegeben!");
    const size_t shown = scriptedDialogs().calls().size();
    addressWindow().Feld(FieldEmail).setText("kunde@beispiel.de");
    // Leaves e-mail and comes back to it, so that the address is checked again; with a valid one
    // the dialog count stays the same.
    f.optMedi[2]->setChecked(true);
    f.optMedi[1]->setChecked(true);
    EXPECT_EQ(scriptedDialogs().calls().size(), shown);
    // A program of the package replaces the package; the dictionary does not.
    f.strgArtikel[0]->setChecked(true);
    f.strgArtikel[5]->setChecked(true);
    EXPECT_TRUE(f.strgArtikel[0]->isChecked());
    f.strgArtikel[2]->setChecked(true);
    EXPECT_FALSE(f.strgArtikel[0]->isChecked());
}

// At 19 percent 10 becomes 11.90, and 12.60 becomes 14.994, which is shown as 14,99. An empty box
// stays empty instead of turning into 0,00.
TEST_F(OrderForm, NetToGrossUsesTheProgramsRate) {
    BestellCode& f = bestellCode();
    for (const auto& [typed, shown] : {std::pair{"10", "11,90"}, {"12,60", "14,99"}, {"", ""}}) {
        f.txtEin->setEditText(QString::fromUtf8(typed));
        f.mnuCalcNet2Bru_Click();
        EXPECT_EQ(f.txtEin->currentText(), QString::fromUtf8(shown)) << typed;
    }
}

// Index 0 of the copies buttons goes up and index 1 goes down, and both stop at the ends of the
// list: from -1 up to 0, down from 0 stays 0, up from 9 stays 9.
TEST_F(OrderForm, SmallCommandsCopiesCancelAndTheNoInvoiceOption) {
    BestellCode& f = bestellCode();
    f.comboRechnungsAnz->setCurrentIndex(-1);
    f.befRechnungsAnz_Click(0);
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 0);
    f.befRechnungsAnz_Click(1);
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 0);
    f.comboRechnungsAnz->setCurrentIndex(9);
    f.befRechnungsAnz_Click(0);
    EXPECT_EQ(f.comboRechnungsAnz->currentIndex(), 9);

    // The option writes its state to the transfer ini as soon as it changes. The path is global,
    // so it is pointed into the test folder and cleared afterwards.
    TransferIniPath = dir() + "/Adresse.ini";
    f.checkKeineRechnung->setChecked(true);
    EXPECT_EQ(IniRead(TransferIniPath, "ZuletztBez", "DocKillRechnung"), "1");
    f.checkKeineRechnung->setChecked(false);
    EXPECT_EQ(IniRead(TransferIniPath, "ZuletztBez", "DocKillRechnung"), "0");
    TransferIniPath.clear();

    // Order number box: digits and backspace only.
    for (const auto& [key, kept] : {std::pair{int('7'), int('7')}, {int('a'), 0}, {8, 8}}) {
        // The handler changes the key in place; 0 means that the key is swallowed.
        int keyAscii = key;
        f.txtAuftragsnummer_KeyPress(keyAscii);
        EXPECT_EQ(keyAscii, kept);
    }

    f.TimerCalc_Timer();
    const QString code = f.bezCode->text();
    scriptedDialogs().answer(vbNo);
    // False keeps the form open, and the code must survive the No.
    EXPECT_FALSE(f.Form_QueryUnload(0));
    EXPECT_EQ(f.bezCode->text(), code);
    EXPECT_EQ(scriptedDialogs().last().text, "Sicher, dass der Auftrag abgebrochen werden soll?");
    scriptedDialogs().answer(vbYes);
    f.befAbbrechen_Click();
    // An emptied code is the mark of a cancelled order; the result alone is not the only sign.
    EXPECT_EQ(f.bezCode->text(), "");
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
}
