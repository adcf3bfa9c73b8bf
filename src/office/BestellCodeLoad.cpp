// Loading of the order form: lists, defaults of the back office, the order
// number of the new order and the two timers that finish the preparation.
#include "office/BestellCode.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/OrderNumber.h"
#include "env/Statistics.h"
#include "env/WindowPositions.h"
#include "env/ini/Ini.h"
#include "office/BackOffice.h"
#include "platform/Clock.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "templates/Variables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

// Loading skips a step that fails: the form always opens.
template <typename Step> void step(Step&& run) {
    // An exception ends just the step it occurs in: the rest of that lambda is skipped and loading
    // goes on with the next one. Exceptions not derived from std::exception still pass through.
    try {
        run();
    } catch (const std::exception&) {
    }
}

} // namespace

// The order of the steps matters: the number is drawn before the texts that contain it, and the
// lists are filled before the timers whose ticks read them. Running it twice on one form would
// draw a second number and double the entries of comboMwSt and txtErgänzung, which are not cleared
// first.
void BestellCode::Form_Load() {
    const QString ini = BackOfficeIniPath();
    step([&] { statusSet(QStringLiteral("Stelle Auftrag zusammen")); });
    WaitCursor wait;
    step([&] { WindowPosLoad(this, QStringLiteral("Bestellcode"), addressWindow().widget()); });
    step([&] { checkKeineRechnung->setText(MsgTextFormat(checkKeineRechnung->text())); });
    // Has to happen before the first automation tick, which saves at any level up to 4; an
    // untouched 0 would count as automatic there.
    if (OrderAutomationLevel < 1) OrderAutomationLevel = 10;
    step([&] { SSTab->setCurrentIndex(0); });
    // Each new order gets a number of its own, drawn here; an order left
    // unsaved leaves a gap. Without a back office there is nothing to draw.
    step([&] { m_orderNumber = OrderNumberAdvance(BackOfficeFolderProblem().isEmpty() ? 1 : 0); });
    // If drawing the number failed, m_orderNumber is still 0 and the form opens with "0" as its
    // order number.
    const QString number = Format(double(m_orderNumber), QStringLiteral("0"));
    step([&] { txtAuftragsnummer->setText(number); });
    step([&] { StatusBar->panel(QStringLiteral("Auftrag")).setText(QStringLiteral(" +") + number + u' '); });

    step([&] {
        ListWerbegeschenk->clear();
        // The entry for no give-away must stay first: TimerCalc_Timer takes a give-away from row 1
        // onwards.
        for (const char* item : {"--- nix ---", "Kuli", "Tasse", "CDTasche"})
            ListWerbegeschenk->addItem(QString::fromUtf8(item));
        ListWerbegeschenk->setCurrentRow(0);
    });
    step([&] {
        for (int n = 0; n <= 99; ++n)
            comboMwSt->addItem(Format(double(n), QStringLiteral("00")));
        // The rate is shown as edit text with no entry selected, so VatRate need not be one of the
        // two-digit entries.
        comboMwSt->setCurrentIndex(-1);
        // A missing key counts as "1", so VAT is charged unless the setting evaluates to zero.
        const bool charged = Val(IniRead(ini, QStringLiteral("Konstanten"), QStringLiteral("MwSt_erheben"),
                                         QStringLiteral("1"))) != 0;
        comboMwSt->setEditText(charged ? CStr(double(VatRate)) : QStringLiteral("0"));
    });
    step([&] {
        txtEin->clear();
        txtEin->setEditText(QString());
        // The entries are sorted as text, not by value: "10.00" to "29.00" come first and "9.00"
        // stands last.
        for (int n = 9; n <= 29; ++n)
            SortedAddItem(*txtEin, Format(double(n), QStringLiteral("0.00")));
        // Adding to an empty combo box can select its first entry, so selection and text are
        // cleared once more; otherwise a price nobody entered could count as income.
        txtEin->setCurrentIndex(-1);
        txtEin->setEditText(QString());
    });
    step([&] {
        txtAnzahlLiz->clear();
        for (int n = 0; n <= 99; ++n)
            txtAnzahlLiz->addItem(QString::number(n));
        // Index and quantity are equal in this list, so this presets one licence; TimerCalc_Timer
        // relies on that.
        txtAnzahlLiz->setCurrentIndex(1);
    });
    step([&] {
        txtRechnungsTyp->clear();
        for (const char* item :
             {"CD-ROM Update", "Programmier-Auftrag", "Software-Lizenz", "Technische Dienste",
              "Werbungskosten", "Hardware", "Bearbeitung, Verrechnungsscheck"})
            SortedAddItem(*txtRechnungsTyp, QString::fromUtf8(item));
        // Carries the order number drawn above, so this entry differs from order to order.
        SortedAddItem(*txtRechnungsTyp,
                      QStringLiteral("Lastschrift ") + number + QStringLiteral(" incl. Bankgebühren"));
        txtRechnungsTyp->setCurrentIndex(-1);
        // A starting text: the first recalculation replaces it with what InvoiceTypeBuild makes of
        // the chosen articles.
        txtRechnungsTyp->setEditText(QStringLiteral("Software-Lizenz"));
        SortedAddItem(*txtRechnungsTyp, QStringLiteral("Monatsabrechnung"));
        // The placeholders are expanded while loading, so the list holds finished texts and does
        // not follow a change of month while the form stays open.
        for (const char* month : {"{jjjj-mm}", "{jjjj-mm-1}", "{jjjj-mm-2}"})
            SortedAddItem(*txtRechnungsTyp, VariablesExpand(QStringLiteral("Monatsabrechnung für ") +
                                                            QString::fromUtf8(month)));
        txtRechnungsTyp->setEditText(QStringLiteral("Software-Lizenz"));
    });
    step([&] {
        const QString bank = IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("Bank"));
        const QString code = IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("BLZ"));
        const QString account = IniRead(ini, QStringLiteral("Kontakt_Laut"), QStringLiteral("KontoNr"));
        // Filled with addItem and not sorted, because optZahlung_Click picks the sentences by
        // position: 0 received, 1 cash on delivery, 2 direct debit, 3 payable by a date, 5
        // ShareIt. Entry 4 is not picked there. New entries belong at the end.
        txtRechnungsZahlung->clear();
        txtRechnungsZahlung->addItem(QStringLiteral("Betrag dankend erhalten."));
        txtRechnungsZahlung->addItem(QStringLiteral("Betrag dankend per Nachnahme erhalten."));
        txtRechnungsZahlung->addItem(QStringLiteral("Betrag wird per Lastschrift eingezogen."));
        txtRechnungsZahlung->addItem(QStringLiteral("Gesamtbetrag fällig bis zum ") +
                                     Format(today().addDays(15), QStringLiteral("dd.mm.yyyy")) +
                                     QStringLiteral(" ohne Abzug. Meine Bankverbindung: ") + bank +
                                     QStringLiteral(", BLZ ") + code + QStringLiteral(", Konto-Nr. ") +
                                     account + QStringLiteral("."));
        txtRechnungsZahlung->addItem(
            QStringLiteral("Der Rechnungsbetrag enthält aufgrund §19 UStG keine Umsatzsteuer."));
        txtRechnungsZahlung->addItem(QStringLiteral("Betrag dankend erhalten. Buchung über ShareIt"));
        txtRechnungsZahlung->setCurrentIndex(0);
    });
    step([&] {
        txtRechnungsModus->clear();
        for (const char* item : {"Rechnung", "Zahlungserinnerung", "Mahnung"})
            txtRechnungsModus->addItem(QString::fromUtf8(item));
        txtRechnungsModus->setCurrentIndex(0);
    });
    step([&] {
        txtErgänzung->addItem(QString());
        txtErgänzung->addItem(QStringLiteral(
            "Da bis heute nur eine Überweisung ohne Auftrag vorlag, hat es leider etwas länger gedauert."));
        txtErgänzung->addItem(QStringLiteral(
            "Der Auftrag hat leider etwas länger gedauert - wir sind gerade aus dem Urlaub zurück."));
        // Leaves the note empty; the prepared sentences are mere suggestions to choose from.
        txtErgänzung->setCurrentIndex(-1);
        txtErgänzung->setEditText(QString());
    });
    step([&] {
        txtAuftragsZusatz->clear();
        for (const char* item : {"", "Online", "Online;ShareIt", "Online;PayPal"})
            SortedAddItem(*txtAuftragsZusatz, QString::fromUtf8(item));
        txtAuftragsZusatz->setCurrentIndex(-1);
        txtAuftragsZusatz->setEditText(QString());
    });
    step([&] {
        comboRechnungsAnz->clear();
        // The index equals the number of copies, 0 meaning none; befRechnungsAnz_Click and the
        // presets count on that.
        for (int n = 0; n <= 9; ++n)
            comboRechnungsAnz->addItem(n == 0 ? QStringLiteral("keine drucken")
                                              : QString::number(n) + QStringLiteral("x drucken"));
        comboRechnungsAnz->setCurrentIndex(-1);
        const double preset = Round(Val(
            IniRead(ini, QStringLiteral("Konstanten"), QStringLiteral("Rechnungen"), QStringLiteral("1"))));
        // A preset outside 0 to 9 leaves the box without a selection: 12 keeps it at -1, and
        // TimerCalc_Timer, which tries the same setting again, skips it as well.
        if (preset >= 0 && preset <= 9) comboRechnungsAnz->setCurrentIndex(int(preset));
    });
    // The tick comes from the event loop after loading, so it sees a delivery option that the
    // caller sets once Form_Load has returned.
    TimerRechnungsAnz->start();
    // Makes sure an order code exists even if no choice is touched. Its tick also starts the
    // automation timer, so at levels 1 to 4 loading alone leads on to the save.
    calcStart();
    step([&] {
        StatusPanel& status = StatusBar->panel(QStringLiteral("Status"));
        // Stays until the first recalculation puts the order code in this panel.
        status.setText(QStringLiteral("Bereit"));
        status.setToolTipText(QString());
    });
}
