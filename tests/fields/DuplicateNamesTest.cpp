// The duplicate-name warning in the window's record list: each other address
// of the same name shown in turn until Ja, the label with the ages, the
// fields listed under their captions, and the outcome for callers.
#include "fields/DuplicateNames.h"
#include "env/ini/Ini.h"
#include "fields/MsgDoppelt.h"
#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/Modal.h"
#include "platform/Sounds.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

// The tests' fixed present, noon on 5 March 2026. A date stored without a time counts from
// midnight, so a record created on 03.03.2026 is 60 hours or 2,5 days old and one changed on
// 05.03.2026 is 12 hours old.
const QDateTime kNow(QDate(2026, 3, 5), QTime(12, 0, 0));

// Each test starts with five records, the last of them empty and selected as the address being
// typed. A test types a name, sets the replies to the warnings and runs the check; what the forms
// showed gathers in shown and labels, while the outcome is read from the global
// DuplicateNameResult and the list.
class DuplicateNamesTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        setClock([] { return kNow; });
        auto recorded = std::make_unique<RecordingSounds>();
        // The plain pointer is taken before the recorder is moved away. Ownership goes to
        // setSounds, so m_sounds may be used just until TearDown replaces the sounds.
        m_sounds = recorded.get();
        setSounds(std::move(recorded));
        IniWrite({}, {}, QStringLiteral("AutoSucheDoppeltenNamen"), QStringLiteral("1"));
        // The result is global and the check leaves it alone when it does not search, so it needs
        // a known start for the test that expects 0.
        DuplicateNameResult = 0;
        RecordList& liste = addressWindow().Liste();
        // Rows 0 and 2 hold the same name in different case, row 1 a double name that must not
        // match, row 3 the surname without a first name, and row 4 nothing but its number. Field
        // 23 carries that number, which is how the tests tell the forms apart.
        liste.setItems({
            recordlines::make({{0, "Freunde"},
                               {1, "Muster"},
                               {2, "Erika"},
                               {3, "Weg 1"},
                               {15, "03.03.2026"},
                               {16, "05.03.2026"},
                               {23, "1"}}),
            recordlines::make({{0, " "}, {1, "Muster-Meier"}, {2, "Erika"}, {23, "2"}}),
            recordlines::make({{0, "Firma"},
                               {1, "MUSTER"},
                               {2, "erika"},
                               {11, "Zeile 1°°Zeile 2"},
                               {15, "kein Datum"},
                               {16, "05.03.2024"},
                               {23, "3"}}),
            recordlines::make({{0, " "}, {1, "Muster"}, {2, ""}, {23, "4"}}),
            recordlines::make({{0, " "}, {23, "5"}}),
        });
        liste.setListIndex(4);
        Satz_Zerlegen();
    }
    void TearDown() override {
        // The handler set by answers() captures this fixture, so it has to go before the fixture
        // does.
        setModalHandler({});
        setKeyStateSource({});
        setSounds({});
        VerzalenTest::TearDown();
    }
    // The answers to the warnings, in turn: true Ja, false Nein, and what each showed.
    void answers(std::vector<bool> replies) {
        m_replies = std::move(replies);
        // Starting again at the first reply lets one test script two runs. What was shown is kept,
        // so a test that wants the second run alone clears it first.
        m_next = 0;
        setModalHandler([this](QWidget* form) {
            auto* box = dynamic_cast<MsgDoppelt*>(form);
            EXPECT_NE(box, nullptr);
            // An EXPECT does not leave the lambda, so without this return a form of another type
            // would be dereferenced as null.
            if (!box) return 0;
            // The list has one row for each field, in field order, so row 23 is the record's
            // number as "Index", a tab and the value.
            shown.push_back(box->Liste->item(23)->text());
            labels.push_back(box->Label1->text());
            EXPECT_EQ(box->windowTitle(), "Name schon vorhanden");
            // Once the replies are used up the answer is Nein, so an unexpected further warning is
            // still recorded and closed.
            const bool yes = m_next < m_replies.size() && m_replies[m_next];
            ++m_next;
            // The reply is given through the form's own buttons. The handler returns 0 for both,
            // so the check has to learn the answer from the form and not from the return value.
            if (yes)
                box->befOk->click();
            else
                box->befAbbrechen->click();
            return 0;
        });
    }
    static void type(const char* surname, const char* firstName) {
        addressWindow().Feld(FieldLastName).setText(QString::fromUtf8(surname));
        addressWindow().Feld(FieldFirstName).setText(QString::fromUtf8(firstName));
    }

    std::vector<QString> shown, labels;
    RecordingSounds* m_sounds = nullptr;

private:
    std::vector<bool> m_replies;
    size_t m_next = 0;
    FolderRedirect m_folders;
};

} // namespace

// With Nein twice the check runs through rows 0 and 2 and ends with 1; with Nein and then Ja it
// ends with 2 and moves the selection to row 2.
TEST_F(DuplicateNamesTest, NeinShowsTheNextJaSwitchesThere) {
    type("muster", "ERIKA");
    answers({false, false});
    DuplicateNameCheck();
    EXPECT_EQ(shown, (std::vector<QString>{"Index\t1", "Index\t3"}))
        << "both others of the name, ignoring case; not the double name";
    EXPECT_EQ(DuplicateNameResult, 1);
    EXPECT_EQ(addressWindow().Liste().ListIndex(), 4) << "Nein keeps the address being typed";
    EXPECT_EQ(m_sounds->played, QStringList({"#SystemQuestion", "#SystemQuestion"}));

    shown.clear();
    answers({false, true});
    DuplicateNameCheck();
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(DuplicateNameResult, 2);
    RecordList& liste = addressWindow().Liste();
    EXPECT_EQ(liste.ListIndex(), 2) << "Ja on the second shows that address";
    EXPECT_EQ(addressWindow().Feld(FieldLastName).Text(), "MUSTER");
    // The abandoned row 4 has lost its number 5 as well; the date is that of the fixed clock.
    EXPECT_EQ(liste.List(4), recordlines::make({{0, " "}, {16, "05.03.2026"}}))
        << "the emptied line stays, holding only its change date";
}

// Rows 0 and 2 share the surname but have a first name, so an empty one is compared like a value
// and does not match everything. Row 3, with the number 4, is what remains.
TEST_F(DuplicateNamesTest, AnEmptyFirstNameFindsOnlyEmptyFirstNames) {
    type("Muster", "");
    answers({false});
    DuplicateNameCheck();
    EXPECT_EQ(shown, std::vector<QString>{"Index\t4"});
}

// The same name would bring up two warnings. Each of the four calls has one reason to stay quiet:
// a town, the setting, Shift, and a number in the index box.
TEST_F(DuplicateNamesTest, NoSearchWithPostalDataTheSettingOffOrShiftHeld) {
    answers({});
    type("Muster", "Erika");
    addressWindow().Feld(FieldTown).setText(QStringLiteral("Berlin"));
    DuplicateNameCheck();
    addressWindow().Feld(FieldTown).setText(QString());
    IniWrite({}, {}, QStringLiteral("AutoSucheDoppeltenNamen"), QStringLiteral("0"));
    DuplicateNameCheck();
    // The setting goes back on before Shift is tried, or the next call would stay quiet for the
    // old reason.
    IniWrite({}, {}, QStringLiteral("AutoSucheDoppeltenNamen"), QStringLiteral("1"));
    setKeyStateSource([] { return int(Qt::ShiftModifier); });
    DuplicateNameCheck();
    setKeyStateSource({});
    addressWindow().Feld(FieldIndex).setText(QStringLiteral("99"));
    DuplicateNameCheck();
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(DuplicateNameResult, 0) << "not touched";
}

TEST_F(DuplicateNamesTest, TheFormListsEveryFieldAndTheAges) {
    type("Muster", "Erika");
    // The double click further down opens a message box while the check is still running, so its
    // answer must be waiting beforehand.
    scriptedDialogs().answer(vbOK);
    MsgDoppelt* form = nullptr;
    QStringList lines;
    setModalHandler([&](QWidget* w) {
        form = dynamic_cast<MsgDoppelt*>(w);
        // The rows of both forms go into one list: 0 to 35 from the first record, 36 to 71 from
        // the second.
        for (int i = 0; i < form->Liste->count(); ++i)
            lines << form->Liste->item(i)->text();
        labels.push_back(form->Label1->text());
        // Just the second form gets the double click, because its record has the remark with
        // stored line breaks in row 11.
        if (labels.size() == 2) {
            form->Liste->setCurrentRow(11);
            form->Liste_DblClick();
        }
        form->reject(); // Esc
        return 0;
    });
    DuplicateNameCheck();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(lines.size(), 72);
    EXPECT_EQ(lines[0], "Rubrik zum Einsortieren\tFreunde");
    EXPECT_EQ(lines[4], "PLZ\t-") << "an empty field shows -";
    EXPECT_EQ(lines[36 + 0], "Rubrik zum Einsortieren\tFirma");
    EXPECT_EQ(lines[36 + 11].section(u'\t', 1), "Zeile 1°°Zeile 2") << "stored line breaks as stored";
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], "Dieser Name ist bereits in der folgenden Adresse enthalten,\r\n"
                         "erstellt vor 2,5 Tagen und geändert vor 12 Stunden:");
    // "kein Datum" cannot be read as a date and leaves its age empty, with the blanks around it.
    // From 05.03.2024 to the fixed noon are 730,5 days, shown as 2,0 years.
    EXPECT_EQ(labels[1], "Dieser Name ist bereits in der folgenden Adresse enthalten,\r\n"
                         "erstellt vor  und geändert vor 2,0 Jahren:");
    EXPECT_TRUE(form->Abbruch->isChecked()) << "Esc is Nein";
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_EQ(scriptedDialogs().last().title, "Name schon vorhanden");
    // The stored pair °° becomes one line break here, while the list row shows it unchanged.
    EXPECT_EQ(scriptedDialogs().last().text, "Zusatzbemerkung:\r\n\r\nZeile 1\r\nZeile 2")
        << "a double click shows the value with its line breaks";
    EXPECT_EQ(DuplicateNameResult, 1);
}

// After "vor" the units Tage and Jahre need an n, which Minuten and Sekunden already end in. The
// 800 days come to about 2,19 years and are shown as 2,2.
TEST(DuplicateAgeLabel, TheDativeNOnlyWhereTheUnitLacksIt) {
    const QDateTime now(QDate(2026, 3, 5), QTime(12, 0, 0));
    const struct {
        QDateTime created;
        const char* part;
    } cases[] = {
        {now.addSecs(-5 * 60), "vor 5,0 Minuten"},
        {now.addDays(-3), "vor 3,0 Tagen"},
        {now.addDays(-800), "vor 2,2 Jahren"},
        {now.addSecs(-30), "vor 30 Sekunden"},
    };
    for (const auto& c : cases) {
        // The creation time is passed with its seconds, since a bare date could not give an age of
        // 30 seconds. The change date stays empty and is not checked.
        const QString label =
            DuplicateAgeLabel(c.created.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")), {}, now);
        EXPECT_TRUE(label.contains(QString::fromUtf8(c.part))) << label.toStdString();
    }
}

// A blank field 2 and a missing field 4 both turn into a dash, but field 0 keeps its blank. The
// single quotes in fields 1 and 3 must not join fields, which "Ende" still standing at 35
// confirms.
TEST(DuplicateFieldValues, EmptyAndBlankFieldsShowADashAQuoteMovesNothing) {
    const auto values = DuplicateFieldValues(
        recordlines::make({{0, " "}, {1, "Say \"Hi"}, {2, " "}, {3, "x\"y"}, {35, "Ende"}}));
    EXPECT_EQ(values[0], " ") << "field 0 as stored";
    EXPECT_EQ(values[1], "Say \"Hi");
    EXPECT_EQ(values[2], "-");
    EXPECT_EQ(values[3], "x\"y");
    EXPECT_EQ(values[4], "-");
    EXPECT_EQ(values[35], "Ende");
}
