// The field context menu: which entries show for which field and address,
// which one is bold; a right click prepares the menu and resets the open
// field afterwards; another button or "PopUp" "0" leaves the click alone.
#include "fields/FieldPopup.h"
#include "env/ini/Ini.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/AddressWindowStandIn.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/TestEnv.h"

#include <QLabel>

namespace {

// GoogleTest builds a new fixture for each test, so a redirect set up here lasts no longer than
// one test. The base SetUp comes first and dir() is read after it.
class FieldPopupTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
    }

private:
    FolderRedirect m_folders;
};

// Sets the index alone and leaves the other members at the defaults of FieldPopupState. Rows such
// as "e-mail empty" and "clipboard without text" pass only if those defaults are false.
FieldPopupState state(int index) {
    FieldPopupState s;
    s.index = index;
    return s;
}

} // namespace

TEST_F(FieldPopupTest, VisibilityAndBoldFollowTheFieldAndTheAddress) {
    // Changes a new state and returns it by value, so a flag set for one row can't leak into the
    // next.
    const auto with = [](int index, const std::function<void(FieldPopupState&)>& set) {
        FieldPopupState s = state(index);
        set(s);
        return s;
    };
    // An empty bold means that no entry stands out. visible names just the entries a row cares
    // about, so the empty list in "fax empty" checks the bold entry alone. The fax rows work as a
    // truth table: with fax and documentEntryVisible both set, mnuPopDocErstellen is bold; with
    // either one missing, the bold falls back to mnuPopListenwahl.
    const struct {
        const char* what;
        FieldPopupState s;
        const char* bold;
        std::vector<std::pair<const char*, bool>> visible;
    } cases[] = {
        {"remarks",
         state(FieldRemarks),
         "mnuPopZoom",
         {{"mnuPopListenwahl", true}, {"mnuPopStrichEdit", true}}},
        {"surname", state(FieldLastName), "", {{"mnuPopListenwahl", false}, {"mnuPopStrichEdit", true}}},
        {"postcode", state(FieldPostcode), "", {{"mnuPopListenwahl", false}}},
        {"phone 2", state(FieldPhone2), "", {{"mnuPopListenwahl", false}}},
        {"town", state(FieldTown), "mnuPopListenwahl", {{"mnuPopListenwahl", true}}},
        {"fax with number, documents there",
         with(FieldFax, [](FieldPopupState& s) { s.fax = s.documentEntryVisible = true; }),
         "mnuPopDocErstellen",
         {{"mnuPopDocErstellen", true}}},
        {"fax empty",
         with(FieldFax, [](FieldPopupState& s) { s.documentEntryVisible = true; }),
         "mnuPopListenwahl",
         {}},
        {"fax, no documents",
         with(FieldFax, [](FieldPopupState& s) { s.fax = true; }),
         "mnuPopListenwahl",
         {{"mnuPopDocErstellen", false}}},
        {"e-mail filled",
         with(FieldEmail, [](FieldPopupState& s) { s.email = true; }),
         "mnuPopeMailTo",
         {{"mnuPopeMailTo", true}}},
        {"e-mail empty", state(FieldEmail), "mnuPopListenwahl", {{"mnuPopeMailTo", false}}},
        {"web filled",
         with(FieldWeb, [](FieldPopupState& s) { s.web = true; }),
         "mnuPopWebSite",
         {{"mnuPopWebSite", true}, {"mnuPopStrichConnect", true}}},
        {"only phone 2",
         state(FieldPhone),
         "mnuPopListenwahl",
         {{"mnuPopTeleWahl", false}, {"mnuPopStrichConnect", false}}},
        {"mobile",
         with(FieldStreet, [](FieldPopupState& s) { s.mobile = true; }),
         "",
         {{"mnuPopTeleWahl", true}, {"mnuPopStrichConnect", true}}},
        {"read-only",
         with(FieldStreet, [](FieldPopupState& s) { s.readOnly = true; }),
         "",
         {{"mnuPopFeld", false}, {"mnuPopAdr", false}, {"mnuPopZoom", true}}},
        {"clipboard text",
         with(FieldStreet, [](FieldPopupState& s) { s.clipboardHasText = true; }),
         "",
         {{"mnuPopFeldEinfügen", true}, {"mnuPopFeld", true}}},
        {"clipboard without text", state(FieldStreet), "", {{"mnuPopFeldEinfügen", false}}},
    };
    for (const auto& c : cases) {
        // The view is worked out from the state alone, so these rows need no window, label or
        // menu.
        const FieldPopupView v = FieldPopupViewFor(c.s);
        EXPECT_EQ(v.bold, QString::fromUtf8(c.bold)) << c.what;
        for (const auto& [name, shown] : c.visible)
            EXPECT_EQ(v.visible.at(QString::fromUtf8(name)), shown) << c.what << " " << name;
    }
}

TEST_F(FieldPopupTest, ARightClickPreparesTheMenuForTheFieldOtherClicksAreLeftAlone) {
    AddressWindow& w = addressWindow();
    // A cast to a reference throws std::bad_cast if the window holds another kind of menu, so the
    // test stops here instead of reading fields that don't exist.
    auto& menu = dynamic_cast<WindowMenuStandIn&>(*w.menu());
    w.Bezeichnung1(FieldRemarks).setText(QStringLiteral("Notizen"));
    // Emptied first, so that an empty name after the click proves that this click opened nothing.
    menu.lastContextMenu.clear();
    EXPECT_FALSE(FeldClick_Popup(FieldRemarks, 1, 0, {}));
    EXPECT_TRUE(menu.lastContextMenu.isEmpty());
    EXPECT_TRUE(FeldClick_Popup(FieldRemarks, 2, 0, {}));
    EXPECT_EQ(menu.lastContextMenu, "mnuPopUp");
    // The same result as the "remarks" row above, now reached through the click and the real
    // window.
    EXPECT_EQ(menu.lastBoldEntry, "mnuPopZoom");
    // Both captions are built from the label at the time of the click: "Notizen" set above gives
    // "Notizen-Feld" here and stands between the quotes below.
    EXPECT_EQ(menu.caption(QStringLiteral("mnuPopFeld")), "Notizen-Feld");
    EXPECT_EQ(menu.caption(QStringLiteral("mnuPopFeldBeschriftungÄndern")),
              "Beschriftung »Notizen« ändern...");
    // PopupFieldIndex is shared state that outlives the call. Left at FieldRemarks, it would still
    // point later readers at a field whose menu is closed.
    EXPECT_EQ(PopupFieldIndex, -1);
    // The setting takes effect on the next click, without a new window or a restart.
    IniWrite({}, {}, QStringLiteral("PopUp"), QStringLiteral("0"));
    // The earlier right click left "mnuPopUp" here, which would fail the check for an empty name.
    menu.lastContextMenu.clear();
    EXPECT_FALSE(FeldClick_Popup(FieldRemarks, 2, 0, {}));
    EXPECT_TRUE(menu.lastContextMenu.isEmpty());
}
