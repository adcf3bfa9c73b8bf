/*
 * Turns plain input structs into lists of menu state changes and applies them to a menu in a
 * separate step. FileMenuStates, AddressMenuStates and StartupMenuStates only build lists and
 * touch no menu, so their rules can be run without a window. ApplyMenuStates then walks such a
 * list from front to back, so a later entry for the same name and index wins. An optional that was
 * left unset means that this property of the entry stays as it is.
 */
#include "mainwindow/MenuStates.h"

#include "mainwindow/MainMenu.h"
#include "platform/VbRuntime.h"

namespace {

// Sets the enabled flag alone. Visible and caption stay unset, so applying the result cannot show,
// hide or rename the entry.
MenuState enable(const QString& name, bool on, int index = -1) {
    MenuState s{name, index, {}, {}, {}};
    s.enabled = on;
    return s;
}

MenuState show(const QString& name, bool on, int index = -1) {
    MenuState s{name, index, {}, {}, {}};
    s.visible = on;
    return s;
}

} // namespace

// The names must match the menu's entry names letter for letter, umlauts included: ApplyMenuStates
// skips a name that the menu does not know, without a message.
const QStringList& ReadOnlyDisabledEntries() {
    static const QStringList entries = {
        QStringLiteral("mnuAdrAnlegen"),
        QStringLiteral("mnuAdrDuplizieren"),
        QStringLiteral("mnuAdrLöschen"),
        QStringLiteral("mnuAdrAusschneiden"),
        QStringLiteral("mnuAdrEinfügen"),
        QStringLiteral("PulSichern"),
        QStringLiteral("PulEnde"),
        QStringLiteral("mnuErsetzen"),
        QStringLiteral("mnuSonderzeichenEinfg"),
        QStringLiteral("PulSort"),
        QStringLiteral("PulAnlegen"),
        QStringLiteral("mnuHlpWeb"),
        QStringLiteral("mnuQualiX"),
        QStringLiteral("mnuSetup"),
        QStringLiteral("mnuDateiBeschreiben"),
        QStringLiteral("mnuDateiHinzufügen"),
        QStringLiteral("mnuUebernahme"),
        QStringLiteral("mnuAdrImport"),
        QStringLiteral("mnuMaskenEdit"),
        QStringLiteral("mnuPopFeldBeschriftungÄndern"),
        QStringLiteral("mnuPopFeldToolTippÄndern"),
    };
    return entries;
}

const QStringList& ReadOnlyDisabledButtons() {
    static const QStringList buttons = {QStringLiteral("btnSave"), QStringLiteral("btnAdrNew"),
                                        QStringLiteral("btnAdrCpy"), QStringLiteral("btnAdrDel"),
                                        QStringLiteral("btnSortABC")};
    return buttons;
}

MenuStates FileMenuStates(const FileMenuInputs& in) {
    MenuStates states;
    for (const QString& name : ReadOnlyDisabledEntries())
        states.push_back(enable(name, !in.readOnly));

    // With no LöschenNach value the entry is hidden and its caption is left unset, so the old text
    // stays behind the hidden entry. With "Archiv" it reads "Adresse kopieren nac&h »Archiv«".
    MenuState copyTo = show(QStringLiteral("mnuAdrKopierenNach"), !in.loeschenNach.isEmpty());
    if (!in.loeschenNach.isEmpty())
        copyTo.caption = QStringLiteral("Adresse kopieren nac&h »") + in.loeschenNach + QStringLiteral("«");
    states.push_back(copyTo);

    states.push_back(show(QStringLiteral("mnuHandelX"), in.shopping == u"1"));

    // Pushed first as hidden, so the entry is hidden whenever the back office is off. The two
    // entries below are not mentioned at all in that case and keep their state.
    states.push_back(show(QStringLiteral("mnuVertrieb"), false));
    if (LCase(in.nurVertrieb) == u"ja") {
        const bool set = Val(in.shareware) != 0;
        // back() still means mnuVertrieb here. This line has to stay ahead of the next two
        // push_back calls, or it would change another entry.
        states.back().visible = set;
        states.push_back(enable(QStringLiteral("mnuImpVperZA"), set));
        states.push_back(enable(QStringLiteral("mnuVAuftragErstellen"), set));
    }
    return states;
}

MenuStates AddressMenuStates(const AddressMenuInputs& in) {
    MenuStates states;
    // Position 0 already counts as something to undo; only a negative position such as the default
    // -1 disables the entry.
    states.push_back(enable(QStringLiteral("mnuUndo"), in.undoPosition >= 0));
    states.push_back(enable(QStringLiteral("mnuImpZwischenablage"), in.clipboardHasText));
    for (const char* name : {"mnuPassbildDel", "mnuPassbildZoom", "mnuPassbildEdit", "mnuPassbildCpy"})
        states.push_back(enable(QString::fromUtf8(name), in.photoFileExists));
    // back() is the last name of the loop above, mnuPassbildCpy. Reordering that list would make
    // this line hide a different entry.
    states.back().visible = in.makerMachine;

    MenuState fill = enable(QStringLiteral("mnuErsetzenFillFeld"), in.activeFieldValid);
    fill.caption = in.activeFieldValid ? QStringLiteral("F&üllen der »") + in.activeFieldCaption +
                                             QStringLiteral("« Felder...")
                                       : QStringLiteral("F&ülle Felder (bitte zuerst das Feld anwählen)");
    states.push_back(fill);
    return states;
}

MenuStates StartupMenuStates(const QString& docSuchenCaption, const QStringList& fieldCaptions) {
    MenuStates states;
    for (const char* name : {"mnuPopUp", "mnuAktionX", "mnuVertrieb", "mnuUndo"})
        states.push_back(show(QString::fromUtf8(name), false));
    MenuState doc{QStringLiteral("mnuDocSuchen"), -1, {}, {}, {}};
    doc.caption = docSuchenCaption + u'\t' + QStringLiteral("Alt+Strg+B");
    states.push_back(doc);
    // Stops after index 35 even when more captions come in, and with fewer captions the remaining
    // sort entries are left untouched.
    for (int i = 0; i < fieldCaptions.size() && i <= 35; ++i) {
        MenuState sort{QStringLiteral("mnuSort"), i, {}, {}, {}};
        sort.caption = QStringLiteral("nach ") + fieldCaptions.at(i);
        states.push_back(sort);
    }
    return states;
}

void ApplyMenuStates(MainMenu& menu, const MenuStates& states) {
    for (const MenuState& s : states) {
        // The lists may name entries that this menu lacks; the check keeps the setters from being
        // called for those.
        if (!menu.exists(s.name, s.index)) continue;
        if (s.caption) menu.setCaption(s.name, s.index, *s.caption);
        if (s.enabled) menu.setEnabled(s.name, s.index, *s.enabled);
        if (s.visible) menu.setVisible(s.name, s.index, *s.visible);
    }
}
