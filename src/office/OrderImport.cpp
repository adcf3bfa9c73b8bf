/*
 * Imports an order from the clipboard by preparing what the operator would otherwise enter and
 * then running the normal order command. The address comes first, because the order command
 * appends its line to whichever address is current. The form is filled through bestellCode(), the
 * same accessor that mnuVAuftragErstellen_Click uses to show it, so the entries are there when it
 * appears. The order's automation level decides whether questions about duplicates are asked and
 * whether the program ends afterwards.
 */
#include "office/OrderImport.h"

#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/CommandLine.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "office/BestellCode.h"
#include "office/OrderEntry.h"
#include "office/OrderImportAddress.h"
#include "office/OrderText.h"
#include "platform/Dialogs.h"
#include "platform/Keys.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/ProgramEndCommands.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QRadioButton>

void OrderFormFill(BestellCode& form, const OrderText& order) {
    form.txtReseller->setCurrentText(OrderResellerRule(
        order.value(QStringLiteral("Reseller:")),
        IniRead(QString(), QStringLiteral("Vertrieb"), QStringLiteral("EigenerResellerName"), QString())));
    addressWindow().Feld(11).setFocus();
    // The reseller payment option reads the reference number: it is stored first.
    IniWrite(QString(), QStringLiteral("Vertrieb"), QStringLiteral("ShareItRefNr"),
             Trim(order.value(QStringLiteral("ShareItRefNr:"))));
    IniWrite(QString(), QStringLiteral("Vertrieb"), QStringLiteral("ShareItServGeb"),
             OrderServiceFeeCents(order.value(QStringLiteral("ServiceGebNetto:")),
                                  order.value(QStringLiteral("ServiceGebMwSt:"))));
    form.txtAuftragsZusatz->setCurrentText(QStringLiteral("Online"));
    for (const auto& [group, index] :
         OrderPaymentDeliveryRule(order.value(QStringLiteral("Bestellung:")), order.raw())) {
        QRadioButton* option = group == 0 ? form.optZahlung.at(index) : form.optMedi.at(index);
        option->setChecked(true);
    }
    // Articles are looked for in the whole order text and only ever ticked, so one that was ticked
    // before stays ticked.
    for (QCheckBox* article : form.strgArtikel)
        if (OrderArticleOrdered(order.raw(), BestellCode::Tag(article))) article->setChecked(true);
    const int quantity = OrderQuantityRule(order.value(QStringLiteral("Lizenzen:")));
    // A quantity beyond the list leaves the box as it is.
    if (quantity < form.txtAnzahlLiz->count()) form.txtAnzahlLiz->setCurrentIndex(quantity);
    form.txtEin->setCurrentText(OrderGrossTotalText(order.value(QStringLiteral("GesamtpreisBrutto:"))));
}

void mnuImpVperZA_Click() {
    AddressWindow& w = addressWindow();
    // Held in an optional so that the hourglass can be dropped early, before the message box or
    // the order form waits for the operator.
    std::optional<WaitCursor> hourglass(std::in_place);
    AddressListUndo(0);
    w.setTabPage(0);
    const OrderText order(QGuiApplication::clipboard()->text());
    if (!order.isOrder()) {
        hourglass.reset();
        MsgBox(QStringLiteral("Es befindet sich kein Vertriebs-Auftrag in der Zwischenablage."), vbCritical,
               QStringLiteral("Keine Vertriebsdaten gefunden"));
        return;
    }
    // Emptied once the text is recognised, so a second call does not import the same order again;
    // text that is no order stays on the clipboard.
    QGuiApplication::clipboard()->clear();
    const int level = OrderAutomationLevelRule(order.value(QStringLiteral("Automatisierungs-Stufe=")));
    // Level 0 or 5, for example, is attended: the operator is asked about duplicates and the
    // program stays open.
    const bool unattended = level >= 1 && level <= 4;
    // The level is the order's from here on, also when no address can be made.
    OrderAutomationLevel = qint16(level);
    if (!OrderAddressTake(order, !unattended)) return;
    OrderFormFill(bestellCode(), order);
    if (commandLine().text.contains(QStringLiteral("makro=NeuerAuftragPerZA"), Qt::CaseInsensitive))
        w.status(QStringLiteral("Startzeit: ") +
                 Format(double(TickCount() - StartTick) / 1000.0, QStringLiteral("0.0")) +
                 QStringLiteral(" Sek (#2)"));
    hourglass.reset();
    mnuVAuftragErstellen_Click();
    if (unattended) {
        WaitSeconds(0.6);
        PulEnde_Click();
    }
}
