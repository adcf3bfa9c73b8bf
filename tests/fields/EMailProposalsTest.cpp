// The e-mail proposals: local parts from the name (umlauts spelt out), the
// phone digits, the web domain; picks appended to the box.
#include "fields/EMailProposals.h"
#include "env/Folders.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/Auswahl.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QLabel>

namespace {

// The first test calls the candidate function directly with names, phone and web address; the
// second goes through the pick dialog and the boxes of the address window. That window is shared
// between tests, so the boxes and the list are emptied again at the end.
class EMailProposalsTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }
    void TearDown() override {
        // The second test's handler refers to local variables of that test, so it must not stay
        // set.
        setModalHandler({});
        for (int i = 0; i < FieldCount; ++i)
            addressWindow().Feld(i).setText(QString());
        addressWindow().Liste().Clear();
        VerzalenTest::TearDown();
    }

private:
    FolderRedirect m_folders;
};

} // namespace

// Whole lists are compared, so the order of the candidates counts too. Blanks inside the first
// name go, "Hans Peter" giving "HansPeter". Those in the surname stay in joined forms such as "von
// BergEva" but turn into the separator in "von_Berg_Eva" and "von.Berg.Eva".
TEST_F(EMailProposalsTest, CandidatesFromNamePhoneAndWeb) {
    const struct {
        const char *last, *first, *phone, *web;
        // An empty first name still yields all eleven name forms, among them "Kurz_", an empty
        // entry and several equal ones; this function does not filter them. The phone "040 / 12
        // 34" adds its bare digits and the same with 001 behind them.
        QStringList want;
    } cases[] = {
        {"Müller",
         "Hans Peter",
         "",
         "",
         {"Mueller", "MuellerHansPeter", "Mueller_HansPeter", "Mueller.HansPeter", "MuellerH", "HansPeter",
          "HansPeterMueller", "HansPeter.Mueller", "HansPeter_Mueller", "HMueller", "H.Mueller"}},
        {"von Berg",
         "Eva",
         "",
         "",
         {"von Berg", "von BergEva", "von_Berg_Eva", "von.Berg.Eva", "von BergE", "Eva", "Evavon Berg",
          "Eva.von.Berg", "Eva_von_Berg", "EvonBerg", "E.von.Berg"}},
        {"Kurz",
         "",
         "040 / 12 34",
         "WWW.Firma.de/kontakt",
         {"Kurz", "Kurz", "Kurz_", "Kurz.", "Kurz", "", "Kurz", ".Kurz", "_Kurz", "Kurz", ".Kurz", "0401234",
          "0401234001", " @Firma.de/kontakt"}},
        {"A",
         "B",
         "",
         "https://www.x.de",
         {"A", "AB", "A_B", "A.B", "AB", "B", "BA", "B.A", "B_A", "BA", "B.A", " @x.de"}},
        {"A",
         "B",
         "",
         "http://www.x.de",
         {"A", "AB", "A_B", "A.B", "AB", "B", "BA", "B.A", "B_A", "BA", "B.A"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EMailCandidates(QString::fromUtf8(c.last), QString::fromUtf8(c.first),
                                  QString::fromUtf8(c.phone), QString::fromUtf8(c.web)),
                  c.want)
            << c.last;
}

TEST_F(EMailProposalsTest, TwoPicksPutAnAddressTogetherAndCancelKeepsTheBox) {
    // The domains come from this list file, written in code page 1252, and are offered beside the
    // candidates made from the name.
    writeBytes(DataFolder() + QStringLiteral("/Liste14.txt"),
               cp1252::encode(QStringLiteral("@web.de\r\n@gmx.de\r\n")));
    AddressWindow& w = addressWindow();
    w.Liste().Clear();
    w.Liste().AddItem(recordlines::make({{1, "Müller"}, {2, "Hans"}}));
    w.Liste().setListIndex(0);
    w.Feld(FieldLastName).setText(QStringLiteral("Müller"));
    w.Feld(FieldFirstName).setText(QStringLiteral("Hans"));
    w.Feld(FieldEmail).setText(QString());
    QStringList shown;
    QString choose;
    setModalHandler([&](QWidget* form) {
        auto* dialog = dynamic_cast<Auswahl*>(form);
        // Emptied at each opening, so shown describes the latest dialog.
        shown.clear();
        for (int i = 0; i < dialog->Liste().ListCount(); ++i)
            shown << dialog->Liste().List(i);
        // An empty choose stands for Cancel.
        if (choose.isEmpty()) {
            dialog->BefAbbruch_Click();
            return 0;
        }
        // The entry must be among those offered, since indexOf gives -1 otherwise.
        dialog->Liste().setListIndex(int(shown.indexOf(choose)));
        dialog->Liste_Click();
        dialog->befOk_Click();
        return 1;
    });
    choose = QStringLiteral("Hans.Mueller");
    Auswahl_eMail(FieldEmail);
    EXPECT_TRUE(shown.contains("@web.de") && shown.contains("@gmx.de"));
    // Whole entries are counted, so "MuellerHans" is not a second "Mueller".
    EXPECT_EQ(shown.count("Mueller"), 1) << "duplicates go";
    // The second pick is appended to what the first one left in the box, which is how name and
    // domain become one address.
    choose = QStringLiteral("@web.de");
    Auswahl_eMail(FieldEmail);
    EXPECT_EQ(w.Feld(FieldEmail).Text(), "Hans.Mueller@web.de");
    // The caret ends up behind the text: 12 characters of "Hans.Mueller" and 7 of "@web.de".
    EXPECT_EQ(w.Feld(FieldEmail).SelStart(), 19);
    choose.clear();
    Auswahl_eMail(FieldEmail);
    EXPECT_EQ(w.Feld(FieldEmail).Text(), "Hans.Mueller@web.de");
    // The dialog is a shared object, and its list is left empty even after Cancel.
    EXPECT_EQ(auswahl().Liste().ListCount(), 0);
}
