// The order form's calculation: order code, expense estimate, invoice type
// and the invoice copies, 900 ms after the last change of the choices; the
// postal preset of the copies after loading; the monthly order counters.
#include "office/BestellCode.h"

#include "env/OrderNumber.h"
#include "env/ini/Ini.h"
#include "office/InvoiceCopies.h"
#include "office/OrderCode.h"
#include "platform/Clock.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

// A pending tick is not pushed back, so the delay counts from the first change since the last
// tick, not from the latest one.
void BestellCode::calcStart() {
    // A pending recalculation already sees this change when it runs.
    if (!TimerCalc->isActive()) TimerCalc->start();
}

void BestellCode::TimerCalc_Timer() {
    // Stopped before the controls are touched: clearing a checked program below runs
    // strgArtikel_Click, whose calcStart can then start one more tick. That run finds nothing left
    // to clear, so it settles.
    TimerCalc->stop();
    ++m_calcRuns;
    // The package holds the programs 1 to 4.
    if (strgArtikel[0]->isChecked())
        for (int i = 1; i <= 4; ++i)
            strgArtikel[i]->setChecked(false);

    OrderChoices choices;
    choices.day = today();
    choices.orderNumber = txtAuftragsnummer->Text();
    for (QCheckBox* box : strgArtikel)
        if (box->isChecked()) choices.articles << Tag(box);
    const int medium = selectedMedium();
    if (medium >= 0) choices.mediumTag = Tag(optMedi[medium]);
    choices.postPlusCd = medium == 3;
    for (QRadioButton* option : optZahlung)
        if (option->isChecked()) choices.paymentTags << Tag(option);
    // Row 0 is the entry for no give-away and -1 means no selection; both leave giveAway empty.
    if (ListWerbegeschenk->currentRow() >= 1) choices.giveAway = ListWerbegeschenk->currentItem()->text();
    // Form_Load fills the list from 0 upwards, so the index is the quantity itself.
    choices.quantity = txtAnzahlLiz->currentIndex();

    const int copies = comboRechnungsAnz->currentIndex();
    // No selection (-1) and "keine drucken" (0) are both filled from the preset. With a preset of
    // 1, index 0 becomes 1; "keine drucken" stays only while the preset is 0 or beyond the list.
    if (copies <= 0) {
        // A preset beyond the list leaves the selection as it is.
        const double n = Round(Val(IniRead(BackOfficeIniPath(), QStringLiteral("Konstanten"),
                                           QStringLiteral("Rechnungen"), QStringLiteral("1"))));
        if (n >= 0 && n < comboRechnungsAnz->count()) comboRechnungsAnz->setCurrentIndex(int(n));
    }
    // Each recalculation withdraws the no-invoice option. Clearing a checked box runs
    // checkKeineRechnung_Click, which stores "0".
    checkKeineRechnung->setChecked(false);

    const QString code = OrderCodeBuild(choices);
    const float income = OrderAmountParse(txtEin->currentText());
    // The estimate is shown without its sign and replaces an amount typed here before the tick.
    txtAus->setText(Format(std::fabs(double(OrderExpensesEstimate(code, income))), QStringLiteral("0.00")));

    bezCode->setText(code);
    bezCode->setToolTip(code);
    StatusPanel& status = StatusBar->panel(QStringLiteral("Status"));
    status.setText(code);
    status.setToolTipText(QStringLiteral("Auftrags-Code: ") + code);
    StatusBar->refresh();

    txtRechnungsTyp->setEditText(InvoiceTypeBuild(choices.articles, choices.postPlusCd));

    QCoreApplication::processEvents();
    // Starting a running timer begins its interval anew, so a further recalculation postpones an
    // automatic save that is still waiting.
    TimerAutomatisierung->start();
}

void BestellCode::TimerRechnungsAnz_Timer() {
    TimerRechnungsAnz->stop();
    const int medium = selectedMedium();
    if (medium != 2 && medium != 3) return;
    // A preset of 9 asks for one copy more than the list holds: the last entry.
    const int n = InvoiceCopiesPreset(1, comboRechnungsAnz->count());
    // A negative result means no usable preset and keeps the current selection.
    if (n >= 0) comboRechnungsAnz->setCurrentIndex(n);
}

void BestellCode::AuftragsStatistik() {
    const QString path = BackOfficeFolder() + QStringLiteral("/Statistik/Auftraege-") +
                         Format(today(), QStringLiteral("yyyy_mm")) + QStringLiteral(".dat");
    IniWrite(path, QStringLiteral("Allgemein"), QStringLiteral("ok"), QStringLiteral("1"));
    // The counters add up hundredths: an amount of 12.5 raises the sum by 1250.
    const auto cents = [](const QString& text) { return double(OrderAmountParse(Trim(text))) * 100.0; };
    IniCounterAdd(path, QStringLiteral("Betraege"), QStringLiteral("Anzahl"), 1);
    IniCounterAdd(path, QStringLiteral("Betraege"), QStringLiteral("Ein"), cents(txtEin->currentText()));
    IniCounterAdd(path, QStringLiteral("Betraege"), QStringLiteral("Aus"), cents(txtAus->Text()));
    // "Anzahl" rises once per order even when nothing in the group is checked. The other keys
    // carry the array index: payment option 5 raises "Typ_5", so reordering a control array would
    // change what the stored counters mean.
    const auto group = [&path](const QString& section, const auto& controls) {
        IniCounterAdd(path, section, QStringLiteral("Anzahl"), 1);
        for (int i = 0; i < int(controls.size()); ++i)
            if (controls[i]->isChecked())
                IniCounterAdd(path, section, QStringLiteral("Typ_") + QString::number(i), 1);
    };
    group(QStringLiteral("Zahlweise"), optZahlung);
    group(QStringLiteral("Medium"), optMedi);
    group(QStringLiteral("Artikel"), strgArtikel);
}
