// The list choice of the field boxes: the list files Liste<NN>.txt with their
// key and section lines, the values of all records, the phone list with the
// dialling codes, the lookups, the refusals in read-only use; and record values
// offered as they are, never expanded as template variables.
#include "fields/FieldChoiceLists.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "fields/ChoiceListFile.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/Auswahl.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Every test gets its own list files, three records and boxes filled from the first one. pick()
// plays the user in the pick dialog and notes what was offered; the test then compares that with
// m_shown and the result with the box or the record line.
class FieldChoiceListsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        ReadOnlyMode = 0;
        // The number is that of the field the list belongs to. The lines cover the special cases:
        // a section heading, keys with a value, trailing blanks, an empty line, a leading equals
        // sign, a ~ for a line break and a template variable.
        list(4, {"[Länderkürzel]", "D-=Deutschland", "A-=Österreich"});
        list(6, {"Deutschland  ", "Schweiz", "", "=Gleich"});
        list(7, {"[Landesvorwahlen]", "D=0049", "D-1=00491", "CH-=0041"});
        list(11, {"Rückruf~erbeten", "Angebot geschickt", "Stand {Datum}"});
        list(12, {"0171  Telekom", "0172  Vodafone"});
        list(22, {"https://www.beispiel.de"});
        // Lists just written must not be hidden by contents remembered from an earlier test.
        inifile::cacheDrop();
        AddressWindow& w = addressWindow();
        w.Liste().Clear();
        w.Liste().AddItem(recordlines::make({{0, "Freunde"}, {1, "Meier"}, {21, "Herr"}, {23, "1"}}));
        // The category looks like a template variable, and the next record is cut off after two
        // fields; both are needed for the lists built from record values.
        w.Liste().AddItem(recordlines::make({{0, "{Counter0}"}, {1, "Huber"}, {23, "2"}}));
        w.Liste().AddItem(QStringLiteral("kurz\tzeile"));
        w.Liste().setListIndex(0);
        for (int i = 0; i < FieldCount; ++i) {
            w.Feld(i).setText(RecordLineSplit(w.Liste().List(0))[i]);
            // The captions are replaced by Feld0, Feld1 and so on, so that dialog titles can be
            // compared whatever the window calls its fields. The saved ones return in TearDown.
            m_captions << w.Bezeichnung1(i).text();
            w.Bezeichnung1(i).setText(QStringLiteral("Feld%1").arg(i));
        }
        DataModified = 0;
    }
    void TearDown() override {
        setModalHandler({});
        ReadOnlyMode = 0;
        // The stand-in's boxes outlive the test.
        for (int i = 0; i < FieldCount; ++i) {
            box(i).setText(QString());
            addressWindow().Bezeichnung1(i).setText(m_captions.value(i));
        }
        addressWindow().Liste().Clear();
        DataModified = 0;
        VerzalenTest::TearDown();
    }
    void list(int field, const std::vector<const char*>& lines) {
        QString text;
        for (const char* l : lines)
            text += QString::fromUtf8(l) + QStringLiteral("\r\n");
        // The field number has two digits, so field 4 is written to Liste04.txt.
        writeBytes(DataFolder() + QStringLiteral("/Liste%1.txt").arg(field, 2, 10, QChar(u'0')),
                   cp1252::encode(text));
    }
    // Answers the pick dialog by choosing the given entries (none: cancel);
    // notes what it offered.
    void pick(const QStringList& chosen) {
        // The entries are captured by value because the handler runs after pick() has returned.
        setModalHandler([this, chosen](QWidget* form) {
            auto* dialog = dynamic_cast<Auswahl*>(form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog) return 0;
            m_shown.clear();
            m_caption = dialog->windowTitle();
            // The box being unticked means that several entries may be chosen.
            m_several = !dialog->CheckSingle->isChecked();
            for (int i = 0; i < dialog->Liste().ListCount(); ++i)
                m_shown << dialog->Liste().List(i);
            if (chosen.isEmpty()) {
                dialog->BefAbbruch_Click();
                return 0;
            }
            // Selecting by text keeps the tests independent of the sort order.
            for (int i = 0; i < dialog->Liste().ListCount(); ++i)
                dialog->Liste().setSelected(i, chosen.contains(dialog->Liste().List(i)));
            // A single choice also needs the current row; with several entries the selection alone
            // decides.
            if (chosen.size() == 1) dialog->Liste().setListIndex(int(m_shown.indexOf(chosen[0])));
            dialog->Liste_Click();
            dialog->befOk_Click();
            return 1;
        });
    }
    static TextBox& box(int field) { return addressWindow().Feld(field); }
    QStringList m_shown;
    QStringList m_captions;
    QString m_caption;
    bool m_several = false;

private:
    FolderRedirect m_folders;
};

} // namespace

// A heading needs both brackets, a key ends at the first equals sign, and one at the very start
// makes no key. So "a=b=c" gives the key a with the value "b=c", while "=Gleich" stays whole.
// Empty entries stand for lines that are not offered.
TEST_F(FieldChoiceListsTest, ListFileLinesOfferedAsTheFileFormatSays) {
    const struct {
        const char* line;
        const char* entry;
    } cases[] = {
        {"[Abschnitt]", ""},
        {"D-=Deutschland", "D-\tDeutschland"},
        {"=Gleich", "=Gleich"},
        {"Text  ", "Text"},
        {"   ", ""},
        {"[kein Abschnitt", "[kein Abschnitt"},
        {"a=b=c", "a\tb=c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoiceListLineEntry(QString::fromUtf8(c.line)), QString::fromUtf8(c.entry)) << c.line;
}

TEST_F(FieldChoiceListsTest, PostcodeCountryAndWebFromTheirFiles) {
    box(FieldPostcode).setText(QStringLiteral("12345"));
    pick({QStringLiteral("D-\tDeutschland")});
    FeldClick_Listenauswahl(FieldPostcode);
    // The box takes just the key before the tab, replacing the old postcode, and the caret goes
    // behind its two characters so that the digits can be typed on.
    EXPECT_EQ(box(FieldPostcode).Text(), "D-");
    EXPECT_EQ(box(FieldPostcode).SelStart(), 2);
    EXPECT_EQ(m_caption, "Feld4-Auswahl");
    EXPECT_EQ(RecordLineSplit(addressWindow().Liste().List(0))[FieldPostcode], "D-");

    pick({QStringLiteral("Schweiz")});
    FeldClick_Listenauswahl(FieldCountry);
    // The entries are sorted, the empty line is gone and the trailing blanks of "Deutschland" are
    // cut.
    EXPECT_EQ(m_shown, QStringList({"=Gleich", "Deutschland", "Schweiz"}));
    EXPECT_EQ(box(FieldCountry).Text(), "Schweiz");

    QFile::remove(DataFolder() + QStringLiteral("/Liste22.txt"));
    box(FieldEmail).setText(QStringLiteral("info@firma.de"));
    pick({QStringLiteral("https://www.firma.de")});
    FeldClick_Listenauswahl(FieldWeb);
    EXPECT_EQ(m_shown, QStringList({"https://www.firma.de"}));
    EXPECT_EQ(box(FieldWeb).Text(), "https://www.firma.de");
}

TEST_F(FieldChoiceListsTest, RemarksTakeSeveralStockTextsAppendedWithLineBreaks) {
    box(FieldRemarks).setText(QStringLiteral("  Alt:"));
    pick({QStringLiteral("Angebot geschickt"), QStringLiteral("Rückruf~erbeten")});
    FeldClick_Listenauswahl(FieldRemarks);
    EXPECT_TRUE(m_several);
    EXPECT_TRUE(m_shown.contains("Stand " + Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy"))))
        << "list files may hold template variables";
    // The leading blanks of the old text are dropped, the two phrases follow in list order with
    // nothing between them, and the ~ inside a phrase becomes a line break.
    EXPECT_EQ(box(FieldRemarks).Text(), "Alt:Angebot geschicktRückruf\r\nerbeten");
    EXPECT_TRUE(auswahl().CheckSingle->isChecked()) << "the dialog is back to one choice";
}

// The user clicks the stock phrases wanted: the first one, which the list
// puts the focus on, is added only when it is clicked too. A single-choice
// list starts with the box's value chosen and "Übernehmen" at hand.
TEST_F(FieldChoiceListsTest, OnlyClickedStockPhrasesAreTakenAndAPreselectionCanBeTakenAsItIs) {
    // With no click the remarks keep even their leading blanks, so a take without a choice does
    // not touch the text. The country has its value chosen already and keeps it.
    const struct {
        int field;
        QStringList clicked;
        bool okAtOnce;
        const char* result;
    } cases[] = {
        {FieldRemarks, {"Rückruf~erbeten"}, true, "Alt:Rückruf\r\nerbeten"},
        {FieldRemarks,
         {"Angebot geschickt", "Rückruf~erbeten"},
         true,
         "Alt:Angebot geschicktRückruf\r\nerbeten"},
        {FieldRemarks, {}, true, "  Alt:"},
        {FieldCountry, {}, true, "Schweiz"},
    };
    for (const auto& c : cases) {
        box(FieldRemarks).setText(QStringLiteral("  Alt:"));
        box(FieldCountry).setText(QStringLiteral("Schweiz"));
        bool okAtOnce = false;
        setModalHandler([&](QWidget* form) {
            auto* dialog = dynamic_cast<Auswahl*>(form);
            if (!dialog) return 0;
            // The list needs its layout before an entry has a rectangle that can be clicked.
            dialog->show();
            // Read before any click, since the button must be usable straight away.
            okAtOnce = dialog->befOk->isEnabled();
            for (const QString& entry : c.clicked) {
                const int row = int(dialog->ListeWidget->row(
                    dialog->ListeWidget->findItems(entry, Qt::MatchExactly).value(0)));
                const QRect r = dialog->ListeWidget->visualItemRect(dialog->ListeWidget->item(row));
                // Qt item views receive mouse events through their viewport, and visualItemRect
                // gives viewport coordinates.
                QTest::mouseClick(dialog->ListeWidget->viewport(), Qt::LeftButton, {}, r.center());
            }
            dialog->befOk_Click();
            return 1;
        });
        FeldClick_Listenauswahl(c.field);
        EXPECT_EQ(okAtOnce, c.okAtOnce) << c.result;
        EXPECT_EQ(box(c.field).Text(), QString::fromUtf8(c.result));
    }
}

// The values come from all records, sorted. The short line still has a category, "kurz", and is
// listed with it. An expanded {Counter0} would have changed the entry and left a count in the ini
// file.
TEST_F(FieldChoiceListsTest, RecordValuesAreListedAsTheyAreAndCountNothing) {
    pick({QStringLiteral("{Counter0}")});
    FeldClick_Listenauswahl(FieldCategory);
    EXPECT_EQ(m_shown, QStringList({"{Counter0}", "Freunde", "kurz"}));
    EXPECT_EQ(box(FieldCategory).Text(), "{Counter0}");
    EXPECT_EQ(IniRead({}, QStringLiteral("Variablen"), QStringLiteral("VarioCount0")), "");

    pick({});
    FeldClick_Listenauswahl(FieldSalutation);
    // The empty entry comes from the second record, which has the field but no value in it.
    EXPECT_EQ(m_shown, QStringList({"", "Herr"})) << "a line without the field adds nothing";

    FeldClick_Listenauswahl(FieldUser);
    // The year is that of the date 26 months ahead: March 2026 leads to 2028, November 2026 to
    // 2029.
    EXPECT_TRUE(
        m_shown.contains(" Temp bis Ende " + QString::number(QDate::currentDate().addMonths(26).year())));
}

// After Cancel the whole record line is compared, so a changed date would be noticed too.
TEST_F(FieldChoiceListsTest, CancelWritesNothingAndReadOnlyRefusesTheLists) {
    const QString before = addressWindow().Liste().List(0);
    pick({});
    FeldClick_Listenauswahl(FieldCountry);
    EXPECT_EQ(box(FieldCountry).Text(), "");
    EXPECT_EQ(addressWindow().Liste().List(0), before);
    EXPECT_EQ(DataModified, 0);

    // -1 is the true value of Visual Basic. From here a dialog opened for any of the listed fields
    // would set the flag.
    ReadOnlyMode = -1;
    bool shown = false;
    setModalHandler([&](QWidget*) {
        shown = true;
        return 0;
    });
    for (int field : {0, 4, 6, 7, 11, 12, 21, 22})
        FeldClick_Listenauswahl(field);
    EXPECT_FALSE(shown);
    // The birthday field answers with a message box that writes nothing, so read-only use does not
    // stop it.
    box(FieldBirthday).setText(QStringLiteral("01.02.2000"));
    scriptedDialogs().answer(vbOK);
    FeldClick_Listenauswahl(FieldBirthday);
    ASSERT_FALSE(scriptedDialogs().calls().empty()) << "the day information still shows";
    EXPECT_EQ(scriptedDialogs().last().title, "Infos zum 01.02.2000");
}

// The postcode D-12345 fits two dialling code keys, D and the longer D-1, and both are offered
// with a hyphen added; CH- does not fit. The number already in the phone box is offered as well.
TEST_F(FieldChoiceListsTest, PhoneListOffersNumbersAndCountryCodes) {
    box(FieldPostcode).setText(QStringLiteral("D-12345"));
    box(FieldPhone).setText(QStringLiteral("030 1234"));
    pick({QStringLiteral("0049-")});
    FeldClick_Listenauswahl(FieldFax);
    QStringList shown = m_shown;
    // Sorted on a copy, as the order of the offers is not what this test is about.
    shown.sort();
    EXPECT_EQ(shown, QStringList({"", "0049-", "00491-", "030 1234"}));
    EXPECT_EQ(box(FieldFax).Text(), "0049-");

    pick({QStringLiteral("0172  Vodafone")});
    FeldClick_Listenauswahl(FieldMobile2);
    EXPECT_EQ(box(FieldMobile2).Text(), "0172") << "a mobile prefix is cut before its double blank";
}

TEST_F(FieldChoiceListsTest, ChangedOnAsksForTodayAndALookupFindingNothingDatesNothing) {
    scriptedDialogs().answer(vbOK);
    // With the date box empty, OK puts today's date into it.
    box(FieldChanged).setText(QString());
    FeldClick_Listenauswahl(FieldChanged);
    EXPECT_EQ(scriptedDialogs().last().title, "Datum ändern?");
    EXPECT_EQ(scriptedDialogs().last().text, "Soll das Feld16-Datum auf heute gesetzt werden?");
    EXPECT_EQ(box(FieldChanged).Text(), Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy")));

    // The second record is taken and the boxes are filled from it, so that box and record agree
    // again before the lookups.
    addressWindow().Liste().setListIndex(1);
    for (int i = 0; i < FieldCount; ++i)
        box(i).setText(RecordLineSplit(addressWindow().Liste().List(1))[i]);
    DataModified = 0;
    // With the bank code and the postcode empty, neither lookup has anything to go by. The
    // complete line must stay the same, including its change date.
    const QString before = addressWindow().Liste().List(1);
    box(FieldBankCode).setText(QString());
    FeldClick_Listenauswahl(FieldBankName);
    box(FieldPostcode).setText(QStringLiteral("99999"));
    box(FieldPostcode).setText(QString());
    FeldClick_Listenauswahl(FieldTown);
    EXPECT_EQ(addressWindow().Liste().List(1), before);
    EXPECT_EQ(DataModified, 0);
}
