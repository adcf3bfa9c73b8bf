/*
 * Puts order texts on the clipboard, runs the import command and checks which address record
 * receives the data and how the order form is filled. A modal handler plays the operator: it
 * answers the duplicates box from a queue and lets a test look at or work the order form. The
 * cases go from a clipboard without an order, through new and known customers, to an unattended
 * run that books, saves and ends the program. Clipboard, command line and both handlers are shared
 * by the whole process, so a test sets what it needs before the command, and the handlers and the
 * command line are reset afterwards.
 */
#include "OfficeToolsFixture.h"

#include "env/CommandLine.h"
#include "env/ProgramEnd.h"
#include "fields/MsgDoppelt.h"
#include "office/BestellCode.h"
#include "office/OrderImport.h"
#include "office/OrderImportAddress.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/RecordLine.h"
#include "support/RecordLines.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <deque>
#include <functional>

using recordlines::make;

namespace {

// Thrown in place of ending the process, so that the code after the end call does not run and the
// test can go on to check the result.
struct Ended {
    int code;
};

// Keeps what the operator saw and what he is to answer. A test fills duplicateAnswers and onForm
// before it starts the import, and reads shownDuplicates and formsShown afterwards.
class OrderImportTest : public OfficeToolsTest {
protected:
    void SetUp() override {
        OfficeToolsTest::SetUp();
        IniWrite(backOffice + QStringLiteral("/Vertrieb.ini"), QStringLiteral("Allgemein"),
                 QStringLiteral("AuftragsNr"), QStringLiteral("1234"));
        setModalHandler([this](QWidget* form) {
            if (auto* box = dynamic_cast<MsgDoppelt*>(form)) {
                QStringList lines;
                for (int i = 0; i < box->Liste->count(); ++i)
                    lines << box->Liste->item(i)->text();
                // The lines are copied before the click, because the click finishes the box.
                shownDuplicates.push_back(lines);
                // An empty queue counts as No, so a box that a test did not expect takes no record
                // over.
                const bool yes = !duplicateAnswers.empty() && duplicateAnswers.front();
                if (!duplicateAnswers.empty()) duplicateAnswers.pop_front();
                (yes ? box->befOk : box->befAbbrechen)->click();
                return 0;
            }
            if (auto* order = dynamic_cast<BestellCode*>(form)) {
                ++formsShown;
                // The callback comes before the check below because it may book the order. A
                // booked code carries its invoice number after " §:" and is left as it is; other
                // codes are emptied.
                if (onForm) onForm(*order);
                // Not booked: closed as a cancel leaves it.
                if (!order->bezCode->text().contains(QStringLiteral(" §:")))
                    order->bezCode->setText(QString());
                return 0;
            }
            // A form without a scripted part fails the test instead of waiting for an operator.
            ADD_FAILURE() << "unexpected modal form";
            return 0;
        });
    }
    void TearDown() override {
        // The modal handler holds a pointer to this fixture and must be gone before the base class
        // clears up.
        setModalHandler({});
        setProcessEnder({});
        CommandLineReset();
        OfficeToolsTest::TearDown();
    }
    // An order with values that the import has to tidy: a name in capitals, a street with a full
    // stop and "kein" for a missing fax. Extra lines go to the end, so a test can add keys of its
    // own.
    static QString order(const QString& extra = {}) {
        return QStringLiteral("Bestellung: PayPal\r\nName: MÜLLER\r\nVorname: Hans\r\nPLZ: 12345\r\n"
                              "Strasse: Neuweg 2.\r\nOrt: Berlin\r\nFon: 030 99\r\nFax: kein\r\n"
                              "eMail: hans@example.org\r\nLizenzen: 2\r\nProduktname: "
                              "Terbel\r\nGesamtpreisBrutto: 49,90\r\n") +
               extra;
    }
    RecordFieldArray fieldsOf(int index) const { return RecordLineSplit(main->Liste().List(index)); }

    std::deque<bool> duplicateAnswers;
    std::vector<QStringList> shownDuplicates;
    std::function<void(BestellCode&)> onForm;
    int formsShown = 0;
};

TEST_F(OrderImportTest, NoOrderTextChangesNothing) {
    // The second text has a name and a price, but 0,50 is too little to pass as an order; the
    // other tests get through with 9.
    for (const QString& text : {QString(), QStringLiteral("Name: X\r\nGesamtpreisBrutto: 0,50")}) {
        QGuiApplication::clipboard()->setText(text);
        scriptedDialogs().answer(vbOK);
        mnuImpVperZA_Click();
        EXPECT_EQ(scriptedDialogs().last().text,
                  QStringLiteral("Es befindet sich kein Vertriebs-Auftrag in der Zwischenablage."));
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Keine Vertriebsdaten gefunden"));
        EXPECT_EQ(scriptedDialogs().last().style, vbCritical);
        EXPECT_EQ(main->Liste().ListCount(), 0);
        // A text that is not taken as an order stays on the clipboard, while a successful import
        // empties it.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    }
}

TEST_F(OrderImportTest, NewCustomerGetsTheAddressAndAFilledForm) {
    // First name and postcode agree with the order but the last name does not, so this record must
    // not bring up the duplicates box.
    main->Liste().setItems({make({{0, " "}, {1, "Meier"}, {2, "Hans"}, {4, "12345"}, {23, "1"}})});
    QGuiApplication::clipboard()->setText(
        order(QStringLiteral("Reseller: Partner\r\nShareItRefNr: 77\r\n"
                             "ServiceGebNetto: 3.50\r\nServiceGebMwSt: 0.67\r\n")));
    // These checks run inside the modal handler while the form is filled. The count of forms below
    // proves that they ran at all.
    onForm = [](BestellCode& f) {
        EXPECT_EQ(f.txtEin->currentText(), QStringLiteral("49,90"));
        EXPECT_TRUE(f.optZahlung[3]->isChecked());
        EXPECT_TRUE(f.optMedi[1]->isChecked());
        EXPECT_EQ(f.txtAnzahlLiz->currentIndex(), 2);
        EXPECT_EQ(f.txtAuftragsZusatz->currentText(), QStringLiteral("Online"));
        EXPECT_EQ(f.txtReseller->currentText(), QStringLiteral("Partner"));
        // Counting the ticks makes sure that the product name ticks its own article and no other
        // one.
        int ticked = 0;
        for (QCheckBox* box : f.strgArtikel)
            if (box->isChecked()) {
                ++ticked;
                EXPECT_EQ(BestellCode::Tag(box).toLower(), QStringLiteral("terbel"));
            }
        EXPECT_EQ(ticked, 1);
    };
    mnuImpVperZA_Click();
    EXPECT_EQ(formsShown, 1);
    EXPECT_TRUE(shownDuplicates.empty());
    ASSERT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(main->Liste().ListIndex(), 1);
    const RecordFieldArray f = fieldsOf(1);
    // The name came in capitals; the import leaves the first letter large and makes the rest
    // small.
    EXPECT_EQ(f[1], QStringLiteral("Müller"));
    EXPECT_EQ(f[2], QStringLiteral("Hans"));
    EXPECT_EQ(f[3], QStringLiteral("Neuweg 2")); // the cleanup takes the full stop
    EXPECT_EQ(f[4], QStringLiteral("12345"));
    EXPECT_EQ(f[5], QStringLiteral("Berlin"));
    EXPECT_EQ(f[7], QStringLiteral("030 99"));
    // The word "kein" means that there is no fax number and must not end up in the field.
    EXPECT_EQ(f[8], QString());
    // An order that names no level runs at 10, the same value that loading the form gives.
    EXPECT_EQ(OrderAutomationLevel, 10);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    EXPECT_EQ(IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("ShareItRefNr")),
              QStringLiteral("77"));
    // The net fee and its tax are added and kept in hundredths: 3.50 + 0.67 = 4.17 is stored as
    // 417.
    EXPECT_EQ(IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("ShareItServGeb")),
              QStringLiteral("417"));
}

TEST_F(OrderImportTest, TwoMatchesAnsweredNoThenYesTakesTheSecondOver) {
    // Matches the order in spite of the small and capital letters and the prefix of the postcode.
    const QString first =
        make({{0, " "}, {1, "müller"}, {2, "HANS"}, {4, "D-12345"}, {8, "040 1"}, {23, "1"}});
    const QString second = make({{0, " "},
                                 {1, "Müller"},
                                 {2, "Hans"},
                                 {4, "12345"},
                                 {5, "Alt"},
                                 {8, "040 2"},
                                 {10, "alte Firma."},
                                 {14, "alt@example.org"},
                                 {23, "2"}});
    // The record in the middle has another first name, so it must not be offered; two boxes are
    // expected for three records.
    main->Liste().setItems({first, make({{0, " "}, {1, "Müller"}, {2, "Heinz"}, {4, "12345"}}), second});
    // No to the first match makes the import go on to the next one, which is then taken.
    duplicateAnswers = {false, true};
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Name: MÜLLER\r\nVorname: Hans\r\nPLZ: 12345\r\n"
                       "Ort: Berlin\r\nFax: kein\r\nGesamtpreisBrutto: 9\r\n"));
    mnuImpVperZA_Click();
    ASSERT_EQ(shownDuplicates.size(), 2u);
    EXPECT_EQ(shownDuplicates[0].size(), 36);
    // A line of the box is the field's label, a tab and the value; a blank value shows as "-".
    EXPECT_EQ(shownDuplicates[0][0], main->Bezeichnung1(0).text() + QStringLiteral("\t-"));
    EXPECT_EQ(shownDuplicates[0][4], main->Bezeichnung1(4).text() + QStringLiteral("\tD-12345"));
    EXPECT_EQ(shownDuplicates[1][5], main->Bezeichnung1(5).text() + QStringLiteral("\tAlt"));

    EXPECT_EQ(main->Liste().ListIndex(), 2);
    // The refused record has to stay exactly as it was.
    EXPECT_EQ(main->Liste().List(0), first);
    const RecordFieldArray f = fieldsOf(2);
    EXPECT_EQ(f[1], QStringLiteral("Müller"));
    EXPECT_EQ(f[4], QStringLiteral("12345"));
    EXPECT_EQ(f[5], QStringLiteral("Berlin"));
    EXPECT_EQ(f[8], QString());                      // a present key with no value empties its field
    EXPECT_EQ(f[10], QStringLiteral("alte Firma.")); // a key the order lacks leaves it, punctuation too
    EXPECT_EQ(f[14], QStringLiteral("alt@example.org"));
    // The new address is left empty, for the file to drop.
    const RecordFieldArray left = fieldsOf(3);
    // Index 3 is the record added behind the three loaded ones. Values are trimmed first, so a
    // field with a single blank counts as empty.
    for (int i = 0; i < 15; ++i)
        EXPECT_TRUE(Trim(left[i]).isEmpty()) << i;
}

TEST_F(OrderImportTest, PrefixedPostcodeIsFoundForThePlainOne) {
    EXPECT_TRUE(OrderCustomerMatches(make({{1, "Müller"}, {2, "Hans"}, {4, "D-12345"}}),
                                     QStringLiteral("müller"), QStringLiteral("hans"),
                                     QStringLiteral("12345")));
    // The postcode has to agree at its end, where "D-12345" does and "123456" does not; containing
    // the digits is not enough.
    EXPECT_FALSE(OrderCustomerMatches(make({{1, "Müller"}, {2, "Hans"}, {4, "123456"}}),
                                      QStringLiteral("Müller"), QStringLiteral("Hans"),
                                      QStringLiteral("12345")));
    // A question mark in a record is an ordinary character and does not stand for the missing
    // letter.
    EXPECT_FALSE(OrderCustomerMatches(make({{1, "Mü?ler"}, {2, "Hans"}, {4, "1"}}), QStringLiteral("Müller"),
                                      QStringLiteral("Hans"), QStringLiteral("1")));
    // Two missing postcodes count as equal.
    EXPECT_TRUE(OrderCustomerMatches(make({{1, "Müller"}, {2, "Hans"}}), QStringLiteral("Müller"),
                                     QStringLiteral("Hans"), QString()));
}

// Level 3 runs without an operator, so no duplicates box may appear. The known Müller keeps his
// empty town, and Köln goes into a new record.
TEST_F(OrderImportTest, UnattendedWithoutPostcodeKeepsTheNewAddress) {
    writeFile(DataFilePath, {QStringLiteral("..Kunden"),
                             make({{0, " "}, {1, "Müller"}, {2, "Hans"}, {4, "12345"}, {23, "1"}})});
    loadFile(DataFilePath);
    setProcessEnder([](int code) { throw Ended{code}; });
    // The level is written with an equals sign, unlike the other keys of the text with their
    // colon.
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Name: Müller\r\nVorname: Hans\r\nOrt: Köln\r\n"
                       "GesamtpreisBrutto: 9\r\nAutomatisierungs-Stufe=3\r\n"));
    // The run may end the program or simply return; the checks below hold for both.
    try {
        mnuImpVperZA_Click();
    } catch (const Ended&) {
    }
    EXPECT_TRUE(shownDuplicates.empty());
    ASSERT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(fieldsOf(0)[5], QString());
    EXPECT_EQ(fieldsOf(1)[5], QStringLiteral("Köln"));
    EXPECT_EQ(OrderAutomationLevel, 3);
}

// The whole unattended path: the import finds the customer, the form books the order, the address
// file is saved and the program ends.
TEST_F(OrderImportTest, LevelTwoFromTheMacroBooksSavesAndEnds) {
    const QStringList earlier{make({{0, " "}, {1, "Erster"}, {2, "Kunde"}, {11, "alt."}, {23, "1"}}),
                              make({{0, "Lieferant"}, {1, "Zweiter"}, {23, "2"}}),
                              make({{0, " "}, {1, "Müller"}, {2, "Hans"}, {4, "D-12345"}, {23, "3"}})};
    // The title line belongs to the file but not to the list; loadFile drops it, and the saved
    // file is expected to have one again.
    writeFile(DataFilePath, QStringList{QStringLiteral("..Kunden")} + earlier);
    loadFile(DataFilePath);
    CommandLineSet({QStringLiteral("makro=NeuerAuftragPerZA")});
    setProcessEnder([](int code) { throw Ended{code}; });
    QString statusShown;
    qint32 orderNumber = 0;
    onForm = [&](BestellCode& f) {
        statusShown = status();
        // Copied while the form is open, for the comparison with the saved remarks after the
        // program's end.
        orderNumber = f.orderNumber();
        // The calculation runs before the automation presses OK, as their timers do.
        f.TimerCalc_Timer();
        // Books the code that the calculation has just built, so the two calls must not change
        // places.
        f.TimerAutomatisierung_Timer();
    };
    QGuiApplication::clipboard()->setText(order(QStringLiteral("Automatisierungs-Stufe=2\r\n")));
    bool ended = false;
    try {
        mnuImpVperZA_Click();
    } catch (const Ended&) {
        ended = true;
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(shownDuplicates.empty());
    EXPECT_TRUE(statusShown.startsWith(QStringLiteral("Startzeit: "))) << statusShown.toStdString();
    // Read from the disk and not from the list, which proves that the file was saved before the
    // end.
    QStringList saved = textfile::readLines(DataFilePath);
    ASSERT_FALSE(saved.isEmpty());
    saved.removeFirst();
    // The other customers must come back unchanged, including the full stop in "alt."; their
    // position in the file is left open.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(saved.contains(earlier[i])) << i;
    QString customer;
    // The customer is found by the index in field 23, because saving may move the line.
    for (const QString& line : saved)
        if (RecordLineField(line, 23) == QLatin1String("3")) customer = line;
    ASSERT_FALSE(customer.isEmpty());
    // The postcode keeps its prefix although the order has plain digits, while the empty town is
    // filled from the order.
    EXPECT_EQ(RecordLineField(customer, 4), QStringLiteral("D-12345"));
    EXPECT_EQ(RecordLineField(customer, 5), QStringLiteral("Berlin"));
    // The plus sign and the blank enclose the number, so a longer number that merely contains it
    // does not pass.
    EXPECT_TRUE(RecordLineField(customer, 11).contains(u'+' + QString::number(orderNumber) + u' '))
        << customer.toStdString();
    EXPECT_TRUE(RecordLineField(customer, 11).contains(QStringLiteral(" Ein:49.90")))
        << customer.toStdString();
    // No invoice counter was set up, so the first booking gives invoice 1.
    EXPECT_EQ(IniRead(backOffice + QStringLiteral("/Vertrieb.ini"), QStringLiteral("Allgemein"),
                      QStringLiteral("RechnungNr")),
              QStringLiteral("1"));
}

} // namespace
