/*
 * Checks the main menu as a table of named entries and the rules that switch them. A test builds a
 * MainMenu on a bare window, computes a set of states from plain inputs, applies it with
 * ApplyMenuStates and reads back captions, visibility and enabling. Entries are found by name plus
 * an array index, with -1 for an entry outside an array. The last test takes the inputs from
 * settings files and global paths instead, and clears those paths again.
 */
#include "mainwindow/MainMenu.h"
#include "env/ini/Ini.h"
#include "mainwindow/MenuStates.h"
#include "platform/StepRunner.h"
#include "platform/VbError.h"
#include "records/FileSettings.h"
#include "records/RecordsState.h"
#include "support/FolderRedirect.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// GoogleTest creates a new fixture for each test, so handlers, loaded entries and states set on
// one menu do not carry over to the next test.
struct MenuFixture : VerzalenTest {
    void SetUp() override {
        VerzalenTest::SetUp();
        window = std::make_unique<QWidget>();
        menu = new MainMenu(window.get());
    }
    std::unique_ptr<QWidget> window;
    MainMenu* menu = nullptr;
};

// Leaves out hidden menus, whereas menuBar()->actions() returns them too. That difference is what
// separates the two lists compared in the first test.
QStringList barTitles(const MainMenu& m) {
    QStringList titles;
    for (QAction* a : m.menuBar()->actions())
        if (a->isVisible()) titles << a->text();
    return titles;
}

} // namespace

TEST_F(MenuFixture, MenuBarHoldsTheMenusInFormOrder) {
    QStringList all;
    for (QAction* a : menu->menuBar()->actions())
        all << a->menu()->objectName();
    EXPECT_EQ(all, (QStringList{"mnuPopUp", "PulDatei", "PulBearbeiten", "PulDrucken", "mnuWeiteres",
                                "mnuVertrieb", "PulHilfe"}));
    // The startup states expect one caption for each of the 36 sort fields. The current caption of
    // mnuDocSuchen is passed in because its new text is built from it.
    ApplyMenuStates(*menu, StartupMenuStates(menu->caption("mnuDocSuchen"), QStringList(36, "x")));
    // With empty file settings the back-office menu stays hidden. Together with the pop-up holder
    // that leaves five of the seven menus on the bar.
    ApplyMenuStates(*menu, FileMenuStates({}));
    EXPECT_EQ(barTitles(*menu), (QStringList{"&Datei", "&Adresse", "D&rucken", "&Weiteres", "&Hilfe"}));
    // The hidden holder's branches still open as pop-up menus.
    ASSERT_NE(menu->menu("mnuPopFeld"), nullptr);
    ASSERT_NE(menu->menu("mnuAktionX"), nullptr);
    EXPECT_FALSE(menu->menu("mnuAktionX")->actions().isEmpty());
}

TEST_F(MenuFixture, CaptionsAndShortcutsFollowTheTable) {
    const struct {
        const char* name;
        int index;
        const char* caption;
        const char* shortcut;
    } cases[] = {
        {"PulÖffnen", -1, "Ö&ffnen...", "Ctrl+O"},
        {"PulSichern", -1, "&Speichern", "Ctrl+S"},
        {"PulEnde", -1, "Speichern und Be&enden", "F12"},
        {"mnuSort", 0, "nach Feld 0", "Ctrl+F4"},
        {"mnuSort", 16, "nach Feld 16", "Ctrl+Shift+F4"},
        {"mnuSort", 91, "nach Geburtstag (Monat/Tag)", ""},
        {"mnuSort", 90, "-", ""},
        {"mnuZuletzt", 1, "Zuletzt 2", "Ctrl+R"},
        {"mnuUndo", -1, "Änderungen &rückgängig", "Ctrl+Z"},
        {"mnuAdrLöschen", -1, "Adresse(n) &löschen", "Ctrl+Y"},
        {"mnuAufgaben", -1, "Au&fgaben...", "Shift+F11"},
        {"mnuPassbildZoom", -1, "&Zoom...", "Ctrl+Shift+F2"},
        {"mnuSucheOverAll", -1, "&Was könnte das sein?...", "Ctrl+Shift+F3"},
        {"mnuListenAnsicht", -1, "&Listen-Ansicht", "F2"},
        {"PulZAdresse", -1, "&Anschrift in Zwischenablage...", "Ctrl+A"},
        {"mnuImpZwischenablage", -1, "Import einer Adresse aus &Zwischenablage", "Ctrl+F8"},
        {"mnuJobEbayVerkaufAbgeschlossen", -1,
         "Handel abs&chließen (Abhaken, Benachrichtigung, Bewertung)...", "Ctrl+Shift+F11"},
        {"mnuPrnÜberweisung", -1, "Über&weisung...", "Ctrl+M"},
        {"mnuQuali", 2, "&Kontodaten auf Gültigkeit prüfen (Selektion)...", "Shift+F2"},
        {"mnuChkDoppeltes", 3, "ähnliche Anschriften", "Shift+F5"},
        {"mnuLinks", 0, "&Teleauskunft online...", "Shift+F7"},
        {"mnuImpVperZA", -1, "&Auftrag aus Zwischenablage", "Ctrl+Shift+F5"},
        {"mnuVÜbernahmenAuto", -1, "Aktualisierung und Übernahme aller Daten (und Ende)", "Ctrl+Shift+F12"},
        {"mnuTempDo", -1, "Spezielles temporär", "F4"},
        {"mnuAktion", 132, "Fax-Nr in Zwischenablage", ""},
        {"mnuHlpWeb", -1, "Korvins-Verzalen im Inter&net / Updates...", ""},
        {"mnuExportHandyFonX", -1, "&Handy-Telefonbücher...", ""},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // Asserted first, because caption() throws for an unknown name and would hide which row of
        // the table was wrong.
        ASSERT_TRUE(menu->exists(name, c.index)) << c.name << c.index;
        EXPECT_EQ(menu->caption(name, c.index), QString::fromUtf8(c.caption)) << c.name << c.index;
        EXPECT_EQ(menu->shortcut(name, c.index), QString::fromUtf8(c.shortcut)) << c.name << c.index;
    }
}

TEST_F(MenuFixture, NestingFollowsTheForm) {
    // Entry -> the menu it sits in.
    const struct {
        const char* entry;
        const char* parent;
    } cases[] = {
        {"mnuSonderzeichenEinfg", "mnuEinfügenX"},
        {"mnuEinfügenX", "mnuAdrEditX"},
        {"mnuAdrEditX", "PulBearbeiten"},
        {"mnuExportNokiaTBE", "mnuExportHandyFonX"},
        {"mnuJobEbayAnkauf", "mnuHandelEbayX"},
        {"mnuVkompress", "mnuVAufarbeitungX"},
        {"mnuLinksEdit", "mnuLinksX"},
        {"mnuDatensicherung", "mnuProgramme"},
        {"mnuTempDo", "mnuVertrieb"},
        {"PulInfo", "PulHilfe"},
    };
    // Each entry is looked up by name and then searched for among the direct actions of its
    // expected parent, so an entry one level too deep fails as well.
    for (const auto& c : cases) {
        QAction* a = menu->action(QString::fromUtf8(c.entry));
        QMenu* parent = menu->menu(QString::fromUtf8(c.parent));
        ASSERT_TRUE(a && parent) << c.entry;
        EXPECT_TRUE(parent->actions().contains(a)) << c.entry << " not in " << c.parent;
    }
    // The sort menu: 36 fields, a separator, the birthday entry.
    EXPECT_EQ(menu->menu("PulSort")->actions().size(), 38);
    // Array indexes come back in ascending order, here without gaps; mnuSort shows that an array
    // may have them, as it jumps from the fields to 90 and 91.
    EXPECT_EQ(menu->indexes("mnuPrg"), (QList<int>{0, 1, 2, 3}));
}

TEST_F(MenuFixture, EntriesWithoutTheirCommandShowDisabled) {
    // enabled() reports the state the program has set, while the QAction also needs a handler
    // before it becomes usable. An entry can therefore be enabled and still show grey.
    EXPECT_TRUE(menu->enabled("mnuSetup"));
    EXPECT_FALSE(menu->action("mnuSetup")->isEnabled());
    // Starts at -2 because -1 already means "no array index", so a handler that never ran can be
    // told from one called without an index.
    int ran = -2;
    // One handler serves the whole array and receives the index of the chosen element.
    menu->setHandler("mnuQuali", [&](int index) { ran = index; });
    EXPECT_TRUE(menu->action("mnuQuali", 4)->isEnabled());
    EXPECT_TRUE(menu->trigger("mnuQuali", 4));
    EXPECT_EQ(ran, 4);
    menu->setEnabled("mnuQuali", 4, false);
    // A disabled entry refuses the trigger by returning false, even though its handler is still
    // installed.
    EXPECT_FALSE(menu->trigger("mnuQuali", 4));
    EXPECT_FALSE(menu->action("mnuQuali", 4)->isEnabled());
    // Submenus stay open-able without a handler.
    EXPECT_TRUE(menu->action("mnuAdrEditX")->isEnabled());
    EXPECT_THROW(menu->caption("mnuGibtsNicht"), VbError);
}

// A command that fails ends itself, not the program or the job that ran it:
// its error goes to the error dialog and the trigger comes back.
TEST_F(MenuFixture, ACommandsErrorGoesToTheErrorDialogAndTheCallerGoesOn) {
    std::vector<std::pair<int, QString>> reported;
    // Records the number and context of each error in place of showing a dialog. The number is
    // stored before the handler returns, so the 5 checked below comes from the error and not from
    // this return value.
    setErrorHandler([&](const VbError& error, const QString& context) {
        reported.emplace_back(error.number(), context);
        return 5;
    });
    menu->setHandler("mnuQuali", [](int) { throw VbError(VbError::kPathFileAccess, "Verzalen.ini"); });
    EXPECT_NO_THROW(menu->trigger("mnuQuali", 4));
    // An exception that is not a VbError must be caught as well; it reaches the handler converted
    // to one with number 5.
    menu->setHandler("mnuQuali", [](int) { throw std::runtime_error("kaputt"); });
    EXPECT_NO_THROW(menu->trigger("mnuQuali", 4));
    // The handler refers to the local list, so it has to be removed before the test ends.
    setErrorHandler({});
    // An assertion, since the lines below index into the list and would read past its end if a
    // report were absent.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].first, VbError::kPathFileAccess);
    EXPECT_TRUE(reported[0].second.contains("mnuQuali")) << reported[0].second.toStdString();
    EXPECT_EQ(reported[1].first, 5);
}

TEST_F(MenuFixture, DuplicateCheckZeroIsHiddenFromTheStart) {
    // No states have been applied yet, so this hiding comes from building the menu itself.
    EXPECT_FALSE(menu->visible("mnuChkDoppeltes", 0));
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(menu->visible("mnuChkDoppeltes", i)) << i;
}

TEST_F(MenuFixture, StartupNamesSortEntriesAfterFieldCaptions) {
    QStringList captions;
    for (int i = 0; i < 36; ++i)
        captions << QStringLiteral("Feld-%1").arg(i);
    // A single caption differs from the numbered pattern, which shows that element 5 takes caption
    // 5 and not a neighbour's.
    captions[5] = QStringLiteral("Wohnort");
    ApplyMenuStates(*menu, StartupMenuStates(menu->caption("mnuDocSuchen"), captions));
    EXPECT_EQ(menu->caption("mnuSort", 5), QStringLiteral("nach Wohnort"));
    EXPECT_EQ(menu->caption("mnuSort", 35), QStringLiteral("nach Feld-35"));
    // Lies outside the 36 field entries and keeps its own text.
    EXPECT_EQ(menu->caption("mnuSort", 91), QStringLiteral("nach Geburtstag (Monat/Tag)"));
    // The key hint is appended to the caption after a tab, which Qt shows in the shortcut column.
    EXPECT_EQ(menu->caption("mnuDocSuchen"),
              QStringLiteral("Dokumente &verwalten und suchen...\tAlt+Strg+B"));
    for (const char* name : {"mnuPopUp", "mnuAktionX", "mnuVertrieb", "mnuUndo"})
        EXPECT_FALSE(menu->visible(QString::fromUtf8(name))) << name;
}

TEST_F(MenuFixture, ReadOnlyUseDisablesTheWritingEntries) {
    // The writable case runs first, so the read-only pass has to switch the entries off on a menu
    // where they were on.
    for (bool readOnly : {false, true}) {
        FileMenuInputs in;
        in.readOnly = readOnly;
        ApplyMenuStates(*menu, FileMenuStates(in));
        // The list comes from the program, so an entry added there is checked here without a
        // change to the test.
        for (const QString& name : ReadOnlyDisabledEntries())
            EXPECT_EQ(menu->enabled(name), !readOnly) << name.toStdString();
        // Opening another file, the recent files and plain end stay available.
        EXPECT_TRUE(menu->enabled("PulÖffnen"));
        EXPECT_TRUE(menu->enabled("PulAbbruch"));
        EXPECT_TRUE(menu->enabled("mnuZuletzt", 0));
    }
}

TEST_F(MenuFixture, PerFileAndBackOfficeSwitches) {
    // The rows show how the texts are read. Trade appears for "1" but not for " 1", "ja" or "-1".
    // The back-office word is accepted as "JA", "ja" and "Ja", yet the menu also needs a shareware
    // value: "2" shows it, while "0" and an empty one do not.
    const struct {
        const char* loeschenNach;
        const char* shopping;
        const char* nurVertrieb;
        const char* shareware;
        bool copyToShown, tradeShown, backOfficeShown;
        int orderEntriesEnabled; // -1 untouched
    } cases[] = {
        {"", "", "", "", false, false, false, -1},    {"Archiv.dat", "1", "", "1", true, true, false, -1},
        {"", " 1", "JA", "", false, false, false, 0}, {"", "ja", "ja", "0", false, false, false, 0},
        {"", "-1", "Ja", "2", false, false, true, 1},
    };
    for (const auto& c : cases) {
        // Gives each row the same starting state. Without it a row that disables the entry would
        // spoil a later row that expects it untouched.
        menu->setEnabled("mnuImpVperZA", -1, true);
        FileMenuInputs in{false, c.loeschenNach, c.shopping, c.nurVertrieb, c.shareware};
        ApplyMenuStates(*menu, FileMenuStates(in));
        EXPECT_EQ(menu->visible("mnuAdrKopierenNach"), c.copyToShown) << c.loeschenNach;
        EXPECT_EQ(menu->visible("mnuHandelX"), c.tradeShown) << c.shopping;
        EXPECT_EQ(menu->visible("mnuVertrieb"), c.backOfficeShown) << c.nurVertrieb << c.shareware;
        // Without the back-office word the order entries are not part of the states at all, so the
        // value set above must survive.
        if (c.orderEntriesEnabled >= 0) {
            EXPECT_EQ(menu->enabled("mnuImpVperZA"), c.orderEntriesEnabled == 1);
            EXPECT_EQ(menu->enabled("mnuVAuftragErstellen"), c.orderEntriesEnabled == 1);
        } else {
            EXPECT_TRUE(menu->enabled("mnuImpVperZA"));
        }
    }
    ApplyMenuStates(*menu, FileMenuStates({false, "Archiv.dat", "", "", ""}));
    EXPECT_EQ(menu->caption("mnuAdrKopierenNach"), QStringLiteral("Adresse kopieren nac&h »Archiv.dat«"));
}

TEST_F(MenuFixture, OpeningTheAddressMenu) {
    // The default inputs stand for nothing to undo, nothing to import, no picture and no selected
    // field.
    AddressMenuInputs in;
    ApplyMenuStates(*menu, AddressMenuStates(in));
    EXPECT_FALSE(menu->enabled("mnuUndo"));
    EXPECT_FALSE(menu->enabled("mnuImpZwischenablage"));
    for (const char* name : {"mnuPassbildDel", "mnuPassbildZoom", "mnuPassbildEdit", "mnuPassbildCpy"})
        EXPECT_FALSE(menu->enabled(QString::fromUtf8(name))) << name;
    // Installing a picture must stay possible when there is none yet, unlike the other picture
    // commands.
    EXPECT_TRUE(menu->enabled("mnuPassbildInst"));
    EXPECT_FALSE(menu->visible("mnuPassbildCpy"));
    EXPECT_FALSE(menu->enabled("mnuErsetzenFillFeld"));
    // With no field selected the caption itself tells the user what to do first; with one selected
    // it names the field, as checked further down.
    EXPECT_EQ(menu->caption("mnuErsetzenFillFeld"),
              QStringLiteral("F&ülle Felder (bitte zuerst das Feld anwählen)"));

    in = {0, true, true, true, true, QStringLiteral("Ort")};
    ApplyMenuStates(*menu, AddressMenuStates(in));
    EXPECT_TRUE(menu->enabled("mnuUndo"));
    EXPECT_TRUE(menu->enabled("mnuImpZwischenablage"));
    EXPECT_TRUE(menu->enabled("mnuPassbildZoom"));
    EXPECT_TRUE(menu->visible("mnuPassbildCpy"));
    EXPECT_TRUE(menu->enabled("mnuErsetzenFillFeld"));
    EXPECT_EQ(menu->caption("mnuErsetzenFillFeld"), QStringLiteral("F&üllen der »Ort« Felder..."));
}

TEST_F(MenuFixture, OpenHandlerRunsWhenTheMenuOpens) {
    int opened = 0;
    menu->setOpenHandler("PulBearbeiten", [&] { ++opened; });
    // Emitting the signal by hand runs the handler without opening a pop-up on the screen.
    emit menu->menu("PulBearbeiten")->aboutToShow();
    EXPECT_EQ(opened, 1);
}

TEST_F(MenuFixture, RunTimeArrayEntriesFollowTheHighestElement) {
    // New elements go directly after the highest one in the array, so "B" and "C" stand before the
    // separator and not at the end of the menu.
    menu->loadEntry("mnuLinks", 1)->setText("B");
    menu->loadEntry("mnuLinks", 2)->setText("C");
    QStringList texts;
    for (QAction* a : menu->menu("mnuLinksX")->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"&Teleauskunft online...", "B", "C", "-", "Links b&earbeiten..."}));
    // An index that is already loaded cannot be loaded again, and element 0, which belongs to the
    // form, cannot be unloaded. Both raise a VbError.
    EXPECT_THROW(menu->loadEntry("mnuLinks", 2), VbError);
    EXPECT_THROW(menu->unloadEntry("mnuLinks", 0), VbError);
    menu->unloadEntry("mnuLinks", 2);
    menu->unloadEntry("mnuLinks", 1);
    EXPECT_EQ(menu->indexes("mnuLinks"), QList<int>{0});
}

TEST_F(MenuFixture, OpenFileSwitchesComeFromItsSettings) {
    FolderRedirect redirect;
    redirect.under(dir());
    // Both paths must be set before the settings are written, because the calls below name no file
    // and work on the current one.
    ProgramIniPath = DataFolder() + "/Verzalen.ini";
    DataFilePath = DataFolder() + "/Kunden.dat";
    FileSettingWrite("LöschenNach", "Archiv.dat");
    FileSettingWrite("Shopping", "1");
    FileSettingWrite("Shareware", "1");
    IniWrite({}, "Allgemein", "NurVertrieb", "Ja");
    ReadOnlyMode = -1;
    // Takes neither menu nor inputs: it collects the settings itself and changes the menu this
    // fixture created.
    FileMenuStatesApply();
    EXPECT_EQ(menu->caption("mnuAdrKopierenNach"), QStringLiteral("Adresse kopieren nac&h »Archiv.dat«"));
    EXPECT_TRUE(menu->visible("mnuHandelX"));
    EXPECT_TRUE(menu->visible("mnuVertrieb"));
    EXPECT_FALSE(menu->enabled("PulSichern"));
    // Going back to 0 and applying again must enable the entry, so the states are computed afresh
    // on each call.
    ReadOnlyMode = 0;
    FileMenuStatesApply();
    EXPECT_TRUE(menu->enabled("PulSichern"));
    // These paths are global and would otherwise point later tests at this test's folder.
    DataFilePath.clear();
    ProgramIniPath.clear();
}
