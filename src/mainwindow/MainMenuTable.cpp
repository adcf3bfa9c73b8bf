/*
 * Builds the whole menu tree of the main window as one flat list of rows. A small builder appends
 * rows in the order written, and nesting exists only as the level number: a row belongs to the
 * nearest row above it with a smaller level, so moving a row can move it to another menu. The list
 * is built on the first call of MainMenuTable() and shared from then on, so captions worked out
 * here are fixed at that moment. Form_Load later changes some entries by name, through hooks and
 * not in this table.
 */
#include "mainwindow/MainMenuTable.h"

#include "documents/CompanionPrograms.h"

namespace {

// Collects rows through chained calls. The methods return the builder itself, so a branch can be
// written as one expression, broken off for a loop and taken up again on the same object without
// losing its place in the order.
struct Builder {
    std::vector<MenuEntrySpec> rows;
    // Adds a plain entry. The default index -1 marks a row outside any control array; a row that
    // is one of an array goes through a(), which asks for the index right after the name.
    Builder& e(int level, const char* name, const char* caption, const char* shortcut = "", int index = -1,
               bool hidden = false) {
        // The values follow the field order of MenuEntrySpec, not the parameter order: index comes
        // before level here. Both are int, so swapping them would still compile and would nest the
        // row wrongly. fromUtf8 matters for names too, because several contain umlauts and have to
        // compare equal to the same name written elsewhere.
        rows.push_back({QString::fromUtf8(name), index, level, QString::fromUtf8(caption),
                        QString::fromUtf8(shortcut), hidden});
        return *this;
    }
    // Adds one element of a control array: several rows share a name and are told apart by index.
    // Index and caption come before the optional shortcut, so a hidden row has to pass an empty
    // shortcut to reach the last argument.
    Builder& a(int level, const char* name, int index, const char* caption, const char* shortcut = "",
               bool hidden = false) {
        return e(level, name, caption, shortcut, index, hidden);
    }
    // The caption "-" is what makes isSeparator() true; nothing else marks the row. A separator
    // with an index is itself an element of the array it stands in, such as mnuAktion 129, and
    // uses up that number.
    Builder& sep(int level, const char* name, int index = -1) { return e(level, name, "-", "", index); }
};

// Writes the branches from left to right, the pop-up holder first. No shortcut text occurs twice
// in the table, and new rows should keep it so: Qt treats a key sequence shared by two active
// actions as ambiguous and triggers neither. A single & in a caption marks the access key, so a
// literal ampersand would have to be doubled.
std::vector<MenuEntrySpec> buildTable() {
    // The indices of mnuAktion below are identifiers, not positions: they ascend with gaps (100,
    // 110, 111, 120 and so on up to 999). Code that handles these entries has to go by the index
    // and not by counting rows.
    Builder b;
    // Pop-up branches: the holder never shows in the menu bar.
    b.e(1, "mnuPopUp", "Popup")
        .e(2, "mnuPopFeld", "Feld xyz")
        .e(3, "mnuPopFeldAuschneiden", "Ausschneiden")
        .e(3, "mnuPopFeldKopieren", "Kopieren")
        .e(3, "mnuPopFeldEinfügen", "Einfügen / ersetzen")
        .sep(3, "Strichfeld")
        .e(3, "mnuPopFeldBeschriftungÄndern", "Beschriftung »888FeldName8888« ändern...")
        .e(3, "mnuPopFeldToolTippÄndern", "Tooltipp-Beschriftung erstellen/ändern...")
        .e(2, "mnuPopAdr", "Adresse")
        .e(3, "mnuPopAdrNeu", "Neu anlegen")
        .e(3, "mnuPopAdrDuplizieren", "Duplizieren")
        .e(3, "mnuPopAdrLöschen", "Löschen")
        .sep(3, "Strichdfdd")
        .e(3, "mnuPopAdrAusschneiden", "Ausschneiden")
        .e(3, "mnuPopAdrKopieren", "Kopieren")
        .e(3, "mnuPopAdrEinfügen", "Einfügen")
        .sep(2, "mnuPopStrichEdit")
        .e(2, "mnuPopListenwahl", "Listenauswahl...")
        .e(2, "mnuPopZoom", "Zoom...")
        .sep(2, "mnuPopStrichConnect")
        .e(2, "mnuPopDocErstellen", "Dokument erstellen...")
        .e(2, "mnuPopTeleWahl", "Telefon-Nr. wählen...")
        .e(2, "mnuPopeMailTo", "eMail senden...")
        .e(2, "mnuPopWebSite", "Web-Seite aufrufen...")
        .e(2, "mnuAktionX", "&Aktion")
        .a(3, "mnuAktion", 100, "Dokument erstellen...")
        .a(3, "mnuAktion", 110, "eMail senden...")
        .a(3, "mnuAktion", 111, "Webseite aufrufen...")
        .a(3, "mnuAktion", 120, "Telefonnummer wählen...")
        .sep(3, "mnuAktion", 129)
        .a(3, "mnuAktion", 130, "Anschrift in Zwischenablage...")
        .a(3, "mnuAktion", 132, "Fax-Nr in Zwischenablage")
        .a(3, "mnuAktion", 140, "vCard erstellen...")
        .sep(3, "mnuAktion", 149)
        .a(3, "mnuAktion", 999, "Hilfe zu den Aktionen");

    // This chain stops at PulSort on purpose of order: the rows the next loop adds at level 3
    // become its children because PulSort is the last level 2 row before them.
    b.e(1, "PulDatei", "&Datei")
        .e(2, "PulAnlegen", "Neu &anlegen...")
        .e(2, "PulÖffnen", "Ö&ffnen...", "Ctrl+O")
        .e(2, "mnuDateiHinzufügen", "&Hinzufügen...")
        .e(2, "PulSichern", "&Speichern", "Ctrl+S")
        .sep(2, "Strixchif")
        .e(2, "mnuDateiBeschreiben", "&Beschreiben...")
        .e(2, "PulSort", "S&ortieren");
    // Adds 36 sort entries, 0 to 35, one for each field label that Form_Load reads. Their captions
    // here only carry the number, for instance "nach Feld 7"; Form_Load applies the start-up
    // states for mnuSort once the labels have their final text.
    for (int i = 0; i <= 35; ++i) {
        // Two of the entries have a key, index 0 and index 16; the others get the empty string,
        // which means no shortcut. The pointer refers to string literals, so it stays valid for
        // the call below.
        const char* key = i == 0 ? "Ctrl+F4" : i == 16 ? "Ctrl+Shift+F4" : "";
        // The byte array behind constData() is a temporary that lives until the end of this
        // statement. That is long enough, since e() copies it into a QString; keeping the pointer
        // in a variable for a later statement would leave it dangling.
        b.a(3, "mnuSort", i, QStringLiteral("nach Feld %1").arg(i).toUtf8().constData(), key);
    }
    // The separator and the birthday entry continue the mnuSort array at 90 and 91, clear of the
    // field numbers 0 to 35. The next row, at level 2, closes the sort submenu and returns to the
    // file menu.
    b.sep(3, "mnuSort", 90)
        .a(3, "mnuSort", 91, "nach Geburtstag (Monat/Tag)")
        .sep(2, "Strich1")
        .e(2, "PulAbbruch", "Bee&nden")
        .e(2, "PulEnde", "Speichern und Be&enden", "F12")
        .sep(2, "mnuStrich243134");
    // Six rows at level 2, directly in the file menu. The caption counts from 1 while the index
    // counts from 0, so index 1, which has Ctrl+R, reads "Zuletzt 2".
    for (int i = 0; i <= 5; ++i)
        b.a(2, "mnuZuletzt", i, QStringLiteral("Zuletzt %1").arg(i + 1).toUtf8().constData(),
            i == 1 ? "Ctrl+R" : "");

    // This branch goes down to level 4. For example mnuHandelX (2) holds mnuHandelEbayX (3), which
    // holds mnuJobEbayAnkauf (4); the later row mnuHandelSetupX at level 3 ends the eBay submenu
    // and opens its neighbour. Form_Load sets the captions of mnuExportTKAnlage and
    // mnuExportQuick1 from ini files, or hides the entry when the file gives no text, and it hides
    // mnuDocErstellen when there is no Vorlagen.ini.
    b.e(1, "PulBearbeiten", "&Adresse")
        .e(2, "mnuUndo", "Änderungen &rückgängig", "Ctrl+Z")
        .e(2, "mnuAdrEditX", "&Bearbeiten")
        .e(3, "mnuAdrAnlegen", "Adresse &neu anlegen", "Ctrl+N")
        .e(3, "mnuAdrDuplizieren", "Adresse &duplizieren")
        .e(3, "mnuAdrKopierenNach", "Adresse kopieren nach x")
        .sep(3, "Strichbear")
        .e(3, "mnuAdrLöschen", "Adresse(n) &löschen", "Ctrl+Y")
        .e(3, "mnuAdrAusschneiden", "Adresse(n) &ausschneiden")
        .e(3, "mnuAdrKopieren", "Adresse(n) &kopieren")
        .e(3, "mnuAdrEinfügen", "Adresse(n) &einfügen")
        .sep(3, "mnuStrich1234324")
        .e(3, "mnuErsetzen", "&Ersetzen...")
        .e(3, "mnuErsetzenFillFeld", "F&üllen alle ... Felder...")
        .sep(3, "Strich341")
        .e(3, "mnuZoom", "&Zoom", "Ctrl+F2")
        .e(3, "mnuAufgaben", "Au&fgaben...", "Shift+F11")
        .e(3, "mnuEinfügenX", "&Einfügen")
        .e(4, "mnuSonderzeichenEinfg", "&Sonderzeichen...")
        .e(4, "mnuDateinameEinfg", "&Dateiname in Bemerkungsfeld...")
        .e(2, "mnuPassbildX", "&Passbild")
        .e(3, "mnuPassbildInst", "&Einfügen...")
        .e(3, "mnuPassbildDel", "Ent&fernen")
        .e(3, "mnuPassbildZoom", "&Zoom...", "Ctrl+Shift+F2")
        .e(3, "mnuPassbildEdit", "&Bearbeiten...")
        .sep(3, "Strich25435")
        .e(3, "mnuPassbildCpy", "&Kopieren in Passbild-Ordner")
        .sep(2, "Strich56")
        .e(2, "mnuSucheX", "&Suchen")
        .e(3, "mnuSuchenText", "&Adresse", "Ctrl+F")
        .e(3, "mnuSuchePlzOrt", "PLZ oder &Ort...")
        .e(3, "mnuSucheVorwahlPlz", "Vorwahl oder &PLZ...")
        .e(3, "mnuSucheBlzBank", "BLZ oder &Bank...")
        .sep(3, "Strich45345")
        .e(3, "mnuSucheOverAll", "&Was könnte das sein?...", "Ctrl+Shift+F3")
        .sep(3, "Strich7654")
        .e(3, "mnuSucheLastAdresse", "Zuletzt an&gewählte Adresse", "Ctrl+G")
        .e(2, "mnuSel", "Sele&ktion (Mehrfachauswahl)", "Ctrl+K")
        .e(2, "mnuListenAnsicht", "&Listen-Ansicht", "F2")
        .sep(2, "Strich77")
        .e(2, "mnuxWeiterAn", "&Weiterleiten")
        .e(3, "mnuDocErstellen", "&Dokument erstellen...", "Ctrl+B")
        .e(3, "mnuDocSuchen", "Dokumente &verwalten und suchen...")
        .e(3, "PulTeleWählen", "&Telefonnummer wählen...", "Ctrl+W")
        .e(3, "mnueMailTo", "&eMail senden...", "Ctrl+E")
        .e(3, "mnuStarMoneyÜberweisung", "Star&Money (Rechnungsübernahme)...")
        .e(3, "mnuWebStart", "&Web-Seite aufrufen...")
        .e(3, "mnuAdrLinkX", "Link auf Adresse")
        .a(4, "mnuAdrLink", 0, "Link auf aktuelle Adress-Datei in Zwischenablage")
        .a(4, "mnuAdrLink", 1, "Link auf aktuelle Adresse in Zwischenablage")
        .e(2, "mnuAdrExport", "&Exportieren")
        .e(3, "PulZAdresse", "&Anschrift in Zwischenablage...", "Ctrl+A")
        .e(3, "mnuExportZA", "Adresse(n) tab-getrennt in Zwischenablage...")
        .e(3, "PulZFax", "&Fax-Nr in Zwischenablage")
        .e(3, "mnuLink2Adr", "&Direktaufruf dieser Adresse in die Zwischenablage")
        .e(3, "mnuExpVcard", "&vCard...")
        .sep(3, "Strichihdf")
        .e(3, "mnuExportAllgemein", "Allgemeiner E&xport...", "Ctrl+F3")
        .e(3, "mnuExpGeb2Dornik", "&Geburtstage an Korvins-Dornik...", "Ctrl+F5")
        .e(3, "mnuEmailSend", "&eMails versenden (Newsletter)...")
        .e(3, "mnuExpSeriendruck", "&Seriendruck-Datei erstellen...")
        .e(3, "mnuExporISDNPowerMonitor", "ISDN-PowerMonitor (Anruf-Editor)...")
        .e(3, "mnuExportHandyFonX", "&Handy-Telefonbücher...")
        .e(4, "mnuExportD2CardServer", "Vodafone-CardServer 1.0...")
        .e(4, "mnuExportS25Explor", "S&25-Explorer...")
        .e(4, "mnuExportS35Explor", "S&35-Explorer...")
        .e(4, "mnuExportNokiaTBE", "&Nokia Telefonbucheditor 7110/6210/6310/6610...")
        .e(3, "mnuExportPegasusMail", "Pegasus Mail v4 (Tab getrennte Datei)...")
        .e(3, "mnuExportTiptel195", "Tiptel 195 (Telefonregister 1000)...")
        .e(3, "mnuExportTKAnlage", "Kurzwahl-Speicher für * !!!...")
        .e(3, "mnuExportQuick1", "Quick-Export 1 !!!...")
        .e(2, "mnuAdrImport", "&Importieren")
        .e(3, "mnuImpZwischenablage", "Import einer Adresse aus &Zwischenablage", "Ctrl+F8")
        .e(3, "mnuAdrImpListe", "Import einer Adress&liste...", "Ctrl+I")
        .e(3, "mnuImpVcard", "&vCard...")
        .e(3, "mnuImpPrgX", "Ü&bernahme von")
        .a(4, "mnuImpPrg", 0, "eBay - &Ankauf")
        .a(4, "mnuImpPrg", 1, "eBay - &Verkauf")
        .e(2, "mnuHandelX", "&Handel")
        .e(3, "mnuHandelEbayX", "&eBay")
        .e(4, "mnuJobEbayAnkauf", "&Ankauf (Aufnehmen, Personenbogen)...", "Ctrl+Shift+F8")
        .e(4, "mnuJobEbayVerkauf", "&Verkauf (Aufnehmen, Personenbogen, Umschlag, Benachrichtigung)...",
           "Ctrl+Shift+F9")
        .sep(4, "Strich2343")
        .e(4, "mnuJobEbayVerkaufAbgeschlossen",
           "Handel abs&chließen (Abhaken, Benachrichtigung, Bewertung)...", "Ctrl+Shift+F11")
        .e(4, "mnuJobEbayVerkaufBewerten", "&Bewertung abgeben...")
        .e(4, "mnuEbayUnerledigt", "&Suche unerledigtes", "Ctrl+U")
        .e(3, "mnuHandelSetupX", "Ein&stellungen")
        .e(4, "mnuHandelSetupIni", "Edit »&Import_Handel.ini«...");

    // A flat branch: its entries all sit at level 2, so the row order alone decides what the user
    // sees, and the separators group it.
    b.e(1, "PulDrucken", "D&rucken")
        .e(2, "PulListe", "&Liste...", "Ctrl+P")
        .e(2, "mnuPrnPersBogen", "&Personenbogen")
        .e(2, "mnuPrnVisitenkarte", "&Visitenkarte")
        .sep(2, "Strichxx")
        .e(2, "PulBriefumschlag", "&Umschlag...", "Ctrl+T")
        .e(2, "mnuPrnUmschlagsfenster", "Umschlags&fenster")
        .e(2, "mnuPrnÜberweisung", "Über&weisung...", "Ctrl+M")
        .sep(2, "Strich4")
        .e(2, "PulDruckEinrichten", "Druckerein&richtung...");

    // Index 0 of mnuChkDoppeltes is the one row in the table marked hidden; it keeps its place so
    // that the visible elements remain 1 to 3. mnuLinks has a single row but still carries index
    // 0, which makes it an array element and not a plain entry. The chain ends with mnuProgramme,
    // whose children follow in the loop.
    b.e(1, "mnuWeiteres", "&Weiteres")
        .e(2, "mnuSetup", "&Einstellungen...")
        .e(2, "mnuDatenOrdner", "&Daten-Ordner...")
        .sep(2, "mnuStrich3465")
        .e(2, "mnuMaskenEdit", "&Masken-Editor...", "Ctrl+J")
        .e(2, "mnuSynchronisation", "S&ynchronisation...")
        .sep(2, "mnuStrichdhf")
        .e(2, "mnuUebernahme", "Über&nahme")
        .e(3, "mnuUebernahmePlzOrt", "PLZ - &Ortsname", "Shift+F9")
        .e(3, "mnuUebernahmePlzVorwahl", "PLZ - &Vorwahl")
        .e(3, "mnuUebernahmeVornAnrede", "Vorname - &Anrede (Geschlecht)")
        .e(3, "mnuUebernahmeEmail", "&eMail-Domains")
        .e(2, "mnuQualiX", "&Prüfen und überarbeiten")
        .a(3, "mnuQuali", 0, "&Alle Adressen mit einem Index versehen...")
        .a(3, "mnuQuali", 1, "&eMail-Adressen auf Gültigkeit prüfen (Selektion)...", "Shift+F4")
        .a(3, "mnuQuali", 2, "&Kontodaten auf Gültigkeit prüfen (Selektion)...", "Shift+F2")
        .a(3, "mnuQuali", 3, "Umstellen auf IBAN (Selektion)...")
        .a(3, "mnuQuali", 4, "&Leerzeichen entfernen in allen Adressen (trimmen)")
        .a(3, "mnuQuali", 5, "Doppelte &Telefonnummern suchen...", "Shift+F6")
        .e(3, "mnuChkDoppeltesX", "&Doppelte Adressen selektieren")
        .a(4, "mnuChkDoppeltes", 0, "identische Adressen (alle Felder gleich)", "", true)
        .a(4, "mnuChkDoppeltes", 1,
           "fast identische Adressen (erstellt/geändert am und Index wird ignoriert)")
        .a(4, "mnuChkDoppeltes", 2, "ähnliche Adressen")
        .a(4, "mnuChkDoppeltes", 3, "ähnliche Anschriften", "Shift+F5")
        .e(2, "mnuStatistik", "&Statistik")
        .e(3, "mnuStatistikPLZ", "&PLZ-Verteilung...")
        .e(3, "mnuStatistikGeschlecht", "&Geschlechter-Verteilung...")
        .sep(2, "Strichhh")
        .e(2, "mnuLinksX", "&Links")
        .a(3, "mnuLinks", 0, "&Teleauskunft online...", "Shift+F7")
        .sep(3, "StrichLinks")
        .e(3, "mnuLinksEdit", "Links b&earbeiten...")
        .e(2, "mnuProgramme", "&Zusätzliche Programme");
    // The four companion programs become children of mnuProgramme, the last level 2 row above.
    // Their captions come from CompanionProgramCaption and are asked for once, while the table is
    // built, so a caption that changed later would not reach these rows.
    for (int i = 0; i <= 3; ++i)
        b.a(3, "mnuPrg", i, CompanionProgramCaption(i).toUtf8().constData());
    // Still level 3, so the separator and the backup entry close the list of companion programs
    // inside the same submenu.
    b.sep(3, "mnuStrich45435").e(3, "mnuDatensicherung", "&Datensicherung...");

    // Form_Load applies the start-up states for mnuVertrieb by this name, so a rename has to be
    // made there as well. Unlike in mnuAktion, the separators between the arrays here have names
    // of their own, and mnuChkKontoV and mnuFloskel each run 0 to 2 without gaps.
    b.e(1, "mnuVertrieb", "&Vertrieb")
        .e(2, "mnuImpVperZA", "&Auftrag aus Zwischenablage", "Ctrl+Shift+F5")
        .e(2, "mnuVAuftragErstellen", "Auftrag erstellen...")
        .e(2, "mnuVAuftragFormDrucken", "Auftrags-Formular drucken...")
        .e(2, "mnuImportShareit", "Aufträge von ShareIt aus ZA importieren")
        .e(2, "mnuZusammenfuehren", "Adressen zusammenführen")
        .sep(2, "mnuStrich54454")
        .a(2, "mnuChkKontoV", 0, "Kontodaten extern prüfen (zblz)")
        .a(2, "mnuChkKontoV", 1, "Kontodaten extern prüfen (KontoChk)")
        .a(2, "mnuChkKontoV", 2, "Kontodaten extern prüfen (online)")
        .sep(2, "mnuStrich45465")
        .a(2, "mnuFloskel", 0, "Floskel: Last nicht bezahlt !!! -0 EUR")
        .a(2, "mnuFloskel", 1, "Floskel: NN nicht abgeholt !!!")
        .a(2, "mnuFloskel", 2, "Floskel: eMail nicht zustellbar ->")
        .sep(2, "mnuStrich45454")
        .e(2, "mnuVertriebJobPdfAlsEmail", "&RECHNUNG als PDF per eMail... ««««««««««««««")
        .e(2, "mnuVertriebZahlungsMemoAutoEmail", "Zahlungserinnerung erstellen...")
        .e(2, "mnuVertriebZahlungsMemoAutoEmailEdit", "Zahlungserinnerung bearbeiten...")
        .e(2, "mnuVertriebZahlungsMemoAutoEmailDel", "Zahlungserinnerung entfernen...")
        .e(2, "mnuAutoCyclusEmailsOrdner", "Zahlungserinnerung Ablage ansehen...")
        .sep(2, "Strichdfd")
        .e(2, "mnuVÜbernahmenAuto", "Aktualisierung und Übernahme aller Daten (und Ende)", "Ctrl+Shift+F12")
        .sep(2, "mnuStrich4554654")
        .e(2, "mnuVertriebExp", "Export, Konvertierung, Statistik")
        .e(3, "mnuVertriebKonvertKontenprüf", "Konvertierung von »blz*pc.txt« nach »Kontenprüfung.txt«...")
        .sep(3, "mnuStrich2345235")
        .e(3, "mnuVertriebAuftragsStatistik", "Statistik aller Aufträge")
        .e(2, "mnuVAufarbeitungX", "Aufarbeitung der Adressen")
        .e(3, "mnuVFillUp", "Fülle Leerfelder aus der nächsthöheren Adresse")
        .e(3, "mnuVAufarbeitungBlanko", "Alle Adressen durchlaufen ... blanko")
        .sep(3, "mnuStrich34324")
        .e(3, "mnuVkompress", "Datenbank komprimieren")
        .e(2, "mnuTempDo", "Spezielles temporär", "F4");

    b.e(1, "PulHilfe", "&Hilfe")
        .e(2, "PulAnleitung", "&Anleitung...")
        .e(2, "mnuTips", "&Tipps...")
        .e(2, "mnuAGB", "Allgemeine &Geschäftsbedingungen...")
        .sep(2, "Strich22")
        .e(2, "mnuHlpWeb", "Korvins-Verzalen im Inter&net / Updates...")
        .e(2, "PulInfo", "&Info...");
    // A member of a local object is copied on return, not moved. It happens once, because the one
    // caller keeps the result in a static.
    return b.rows;
}

} // namespace

// Returns a reference to the shared table, valid until the program ends. Callers can read it as
// often as they like without building it again.
const std::vector<MenuEntrySpec>& MainMenuTable() {
    // A static local is initialised on the first call, and C++ makes that safe against two threads
    // arriving together. It also puts off the call to CompanionProgramCaption until somebody wants
    // the menu, instead of running it before main().
    static const std::vector<MenuEntrySpec> table = buildTable();
    return table;
}
