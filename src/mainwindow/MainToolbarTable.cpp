#include "mainwindow/MainToolbarTable.h"

#include <QHash>

namespace {
QString s(const char* text) {
    return QString::fromUtf8(text);
}
} // namespace

const std::vector<ToolbarButton>& ToolbarButtons() {
    static const std::vector<ToolbarButton> buttons = {
        {s("btnEnde"), s("Speichern und Ende"), s("ende"), {}},
        {},
        {s("btnOpen"), s("Adressdatei öffnen"), s("open"), {}},
        {s("btnSave"), s("Adressdatei speichern"), s("save"), {}},
        {},
        {s("btnPrint"), s("Adressen drucken"), s("print"), {}},
        {s("btnPrintPersBogen"),
         s("Personenbogen drucken; rechts=Visitenkarte"),
         s("sheet"),
         {{s("Personenbogen drucken"), s("btnPrintPersBogen2")},
          {s("Visitenkarte drucken"), s("btnPrintVisitenkarte")}}},
        {s("btnPrintUmschlag"),
         s("Umschlag drucken"),
         s("envelope"),
         {{s("Umschlag drucken"), s("btnPrintUmschlag2")},
          {s("Umschlagsfenster drucken"), s("btnPrintUmschlagsfenster")}}},
        {},
        {s("btnSortABC"),
         s("Adressen alphabetisch ordnen; rechts=Sortierauswahl"),
         s("sort"),
         {{s("Alphabetisch ordnen"), s("btnSortABC2")},
          {s("Chronologisch nach Änderungsdatum ordnen"), s("btnSortChronoÄnder")},
          {s("Chronologisch nach Erstellungssdatum ordnen"), s("btnSortChronoErstellt")},
          {s("Auswahl"), s("btnSortAuswahl")}}},
        {s("btnSearch"),
         s("Adresse suchen; rechts=Selektion"),
         s("search"),
         {{s("Adresse suchen"), s("btnSearch2")}, {s("Selektion"), s("btnSelektion")}}},
        {s("btnLinks"), s("Link..."), s("links"), {}},
        {},
        {s("btnZoom"),
         s("Aktuelles Eingabe-Feld zoomen; rechts=mehrzeilige Bemerkung"),
         s("zoom"),
         {{s("Aktuelles Eingabe-Feld zoomen"), s("btnZoomAktuell")},
          {s("Mehrzeilige Bemerkung zoomen"), s("btnZoomBem")}}},
        {s("btnAdrNew"), s("Neue Adresse anlegen"), s("new"), {}},
        {s("btnAdrCpy"), s("Gewählte Adresse duplizieren"), s("copy"), {}},
        {s("btnAdrDel"), s("Gewählte Adresse löschen"), s("delete"), {}},
        {},
        {s("btnGoFst"), s("Zur ersten Adresse"), s("first"), {}},
        {s("btnGoBwd"), s("Zur vorherigen Adresse"), s("back"), {}},
        {s("btnGoFwd"), s("Zur nächsten Adresse"), s("forward"), {}},
        {s("btnGoLst"), s("Zur letzten Adresse"), s("last"), {}},
        {},
        {s("btnDoc"),
         s("Dokument erstellen; rechts=suchen"),
         s("document"),
         {{s("Dokument erstellen"), s("btnDocNew")}, {s("Dokument suchen"), s("btnDocSearch")}}},
        {s("btnAction"), s("Aktionen..."), s("action"), {}},
    };
    return buttons;
}

ToolbarCommand ToolbarButtonCommand(const QString& key, int mouseButton) {
    using C = ToolbarCommand;
    static const QHash<QString, C> left = {
        {s("btnEnde"), C::EndProgram},
        {s("btnOpen"), C::Open},
        {s("btnSave"), C::Save},
        {s("btnPrint"), C::PrintList},
        {s("btnPrintPersBogen"), C::PersonSheet},
        {s("btnPrintUmschlag"), C::Envelope},
        {s("btnSortABC"), C::SortAlphabetic},
        {s("btnSearch"), C::Search},
        {s("btnLinks"), C::LinksMenu},
        {s("btnZoom"), C::Zoom},
        {s("btnAdrNew"), C::AddressNew},
        {s("btnAdrCpy"), C::AddressCopy},
        {s("btnAdrDel"), C::AddressDelete},
        {s("btnDoc"), C::DocumentCreate},
        {s("btnAction"), C::ActionMenu},
        {s("btnGoFst"), C::GoFirst},
        {s("btnGoBwd"), C::GoBack},
        {s("btnGoFwd"), C::GoForward},
        {s("btnGoLst"), C::GoLast},
    };
    static const QHash<QString, C> right = {
        {s("btnSearch"), C::Selection},   {s("btnZoom"), C::ZoomRemarks},
        {s("btnDoc"), C::DocumentSearch}, {s("btnPrintPersBogen"), C::BusinessCard},
        {s("btnSortABC"), C::SortMenu},
    };
    if (mouseButton == 1) return left.value(key, C::None);
    if (mouseButton == 2) return right.value(key, C::None);
    return C::None;
}

ToolbarCommand ToolbarMenuCommand(const QString& key) {
    using C = ToolbarCommand;
    static const QHash<QString, C> entries = {
        {s("btnPrintPersBogen2"), C::PersonSheet},
        {s("btnPrintVisitenkarte"), C::BusinessCard},
        {s("btnPrintUmschlag2"), C::Envelope},
        {s("btnPrintUmschlagsfenster"), C::WindowEnvelope},
        {s("btnSortABC2"), C::SortAlphabetic},
        {s("btnSortChronoÄnder"), C::SortChanged},
        {s("btnSortChronoErstellt"), C::SortCreated},
        {s("btnSortAuswahl"), C::SortMenu},
        {s("btnSearch2"), C::Search},
        {s("btnSelektion"), C::Selection},
        {s("btnZoomAktuell"), C::Zoom},
        {s("btnZoomBem"), C::ZoomRemarks},
        {s("btnDocNew"), C::DocumentCreate},
        {s("btnDocSearch"), C::DocumentSearch},
    };
    return entries.value(key, C::None);
}

QString ToolbarLogLine(const QString& key, int mouseButton, int shift, bool readOnly) {
    return QStringLiteral("Coolbar: ") + key + QStringLiteral(" , Button:") + QString::number(mouseButton) +
           QStringLiteral(" , Shift:") + QString::number(shift) + QStringLiteral(" , ReadOnly:") +
           (readOnly ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
}

int ToolbarNavigationStep(ToolbarCommand command) {
    switch (command) {
    case ToolbarCommand::GoFirst:
        return -2;
    case ToolbarCommand::GoBack:
        return -1;
    case ToolbarCommand::GoForward:
        return 1;
    case ToolbarCommand::GoLast:
        return 2;
    default:
        return 0;
    }
}
