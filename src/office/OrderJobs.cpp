/*
 * Fills the order form for orders that recur. OrderJobRun clears the articles and resets the
 * payment option, then hands over to the function of the chosen job, which sets the controls one
 * after another. The sequence counts, because changed controls can start a recalculation: the
 * dealer job handles pending events before it enters its receipts, and the reseller job waits
 * before it enters expenses and invoice type. The form calls OrderJobRun through the handler that
 * OrderJobsRegister sets.
 */
#include "office/OrderJobs.h"

#include "common/HtmlNumbers.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/Programs.h"
#include "common/WaitCursor.h"
#include "env/OrderNumber.h"
#include "env/ini/Ini.h"
#include "office/BestellCode.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "templates/TemplatesIni.h"
#include "templates/Variables.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

namespace {

void selectEntry(QComboBox& combo, const QString& text) {
    const int at = combo.findText(text);
    // A listed text is selected by its entry, so the index is right as well; a text that is not in
    // the list is put in as free text, which Qt does only for an editable box.
    if (at >= 0)
        combo.setCurrentIndex(at);
    else
        combo.setCurrentText(text);
}

void dealerCd(BestellCode& f) {
    f.strgArtikel[0]->setChecked(true);
    f.optMedi[3]->setChecked(true);
    f.comboRechnungsAnz->setCurrentIndex(0);
    f.checkKeineRechnung->setChecked(true);
    // Handles the events that the changes above have queued, so the receipts of 0 are entered
    // after them.
    QCoreApplication::processEvents();
    f.txtEin->setCurrentText(QStringLiteral("0"));
    f.ListWerbegeschenk->setCurrentRow(1);
    f.txtAuftragsZusatz->setCurrentText(QStringLiteral("Händler"));
}

void updateCd(BestellCode& f) {
    selectEntry(*f.txtRechnungsTyp, QStringLiteral("CD-ROM Update"));
    f.optMedi[3]->setChecked(true);
    QCoreApplication::processEvents();
}

void debitReminder(BestellCode& f, StepRunner& run) {
    const QString remarks = addressWindow().Feld(11).Text();
    run.step(1, [&] {
        f.optZahlung[6]->setChecked(true);
        f.comboRechnungsAnz->setCurrentIndex(2);
    });
    QString first;
    run.step(2, [&] {
        first = InputBox(QStringLiteral("Wie lautet die ursprüngliche Auftragsnummer?"),
                         QStringLiteral("Erstauftrags-Nummer"), OrderJobFirstOrderProposal(remarks));
    });
    run.step(3, [&] {
        // With 10234 entered and 10301 returned by OrderNumberAdvance this reads "Lastschrift
        // 10234/10301 incl. Bankgebühren".
        f.txtRechnungsTyp->setCurrentText(QStringLiteral("Lastschrift ") + first + u'/' +
                                          QString::number(OrderNumberAdvance(0)) +
                                          QStringLiteral(" incl. Bankgebühren"));
        f.txtRechnungsModus->setCurrentIndex(1);
        f.checkKeineRechnung->setChecked(true);
    });
    run.step(4, [&] {
        // Other calls pass an empty path on purpose to reach the default settings; without this
        // test the entry would go there too.
        if (!TransferIniPath.isEmpty())
            IniWrite(TransferIniPath, QStringLiteral("ZuletztBez"), QStringLiteral("DocExtra"),
                     QStringLiteral("_Z-LastschriftNichtOk"));
    });
    run.step(5, [&] {
        f.txtEin->setCurrentText(InputBox(QStringLiteral("Wie hoch ist der geforderte Betrag?"),
                                          QStringLiteral("Geforderter Betrag"),
                                          OrderJobAmountProposal(remarks)));
        f.txtEin->setFocus();
        QCoreApplication::processEvents();
    });
}

void advertisingCosts(BestellCode& f) {
    f.optMedi[2]->setChecked(true);
    // Left empty and given the focus at the end, since the operator has to type the amount.
    f.txtEin->setCurrentText(QString());
    f.txtAus->setText(QStringLiteral("0,00"));
    f.comboRechnungsAnz->setCurrentIndex(0);
    f.txtAnzahlLiz->setCurrentIndex(1);
    ComboBoxControl types(*f.txtRechnungsTyp);
    ListSelectLike(types, QStringLiteral("Werbung*kosten"));
    f.txtEin->setFocus();
    QCoreApplication::processEvents();
}

void resellerMonth(BestellCode& f, StepRunner& run) {
    // Expanded once, so that tooltip, address field and invoice type name the same month.
    const QString month = VariablesExpand(QStringLiteral("{jjjj-mm-1}"));
    run.step(1, [&] {
        QRadioButton* collection = f.optZahlung[2];
        // Lower-cased, this tag contains "$:shareit", so OrderExpensesEstimate adds 28.2 percent
        // of the income for a code that holds it; step 4 enters 0,00 as expenses instead.
        BestellCode::setTag(collection, QStringLiteral("$:ShareIt.Inkasso"));
        collection->setText(QStringLiteral("ShareIt.Inkasso"));
        collection->setToolTip(QStringLiteral("ShareIt.Inkasso Monatsabrechnung für ") + month);
    });
    run.step(2, [&] { FieldBoxPut(27, QStringLiteral("ShareIt ") + month + QStringLiteral(" Inkasso")); });
    run.step(3, [&] {
        f.SSTab->setCurrentIndex(0);
        f.strgArtikel[0]->setChecked(true);
        f.optMedi[2]->setChecked(true);
        f.txtEin->setCurrentText(QString());
        f.comboRechnungsAnz->setCurrentIndex(0);
        f.txtAnzahlLiz->setCurrentIndex(1);
        f.txtRechnungsModus->setCurrentText(QStringLiteral("Rechnung"));
    });
    // The recalculation the changes started runs meanwhile; what follows stands after it.
    WaitSeconds(1);
    run.step(4, [&] {
        f.txtAus->setText(QStringLiteral("0,00"));
        f.txtEin->setFocus();
        f.txtRechnungsTyp->setCurrentText(QStringLiteral("ShareIt ") + month + QStringLiteral(" Inkasso"));
        QCoreApplication::processEvents();
    });
}

} // namespace

QString OrderJobFirstOrderProposal(const QString& remarks) {
    const int plus = InStr(remarks, QStringLiteral("+"));
    // The position counts from 1: in "15.12.2026 +10234 Terbel" the plus is character 12, and
    // characters 13 to 17 give "10234". With several order lines the topmost one counts.
    return Trim(plus > 0 ? Mid(remarks, plus + 1, 5) : Left(remarks, 5));
}

QString OrderJobAmountProposal(const QString& remarks) {
    const int at = InStr(remarks, QStringLiteral("Ein:"));
    const QString text = at > 0 ? Mid(remarks, at + 4, 5) : Mid(remarks, 4, 5);
    // For "Ein:49,00 Aus:" the text is "49,00", which is rounded to 49; plus 15 the proposal is
    // "64".
    return QString::number(qint64(Round(NumberParse(text))) + 15);
}

void OrderJobRun(BestellCode& f, int index) {
    WaitCursor hourglass;
    // An index outside the list or an empty slot gives an empty caption, which is used just in the
    // error text.
    const QString caption = index >= 0 && index < int(f.mnuJobSpezi.size()) && f.mnuJobSpezi[index]
                                ? f.mnuJobSpezi[index]->text()
                                : QString();
    StepRunner run(QStringLiteral("Es ist ein Fehler bei »") + caption + QStringLiteral("« aufgetreten."));
    run.step(1, [&] {
        for (QCheckBox* article : f.strgArtikel)
            article->setChecked(false);
        f.optZahlung[0]->setChecked(true);
    });
    if (run.left()) return;
    // A second runner, so that the job's own steps count from 1 again.
    StepRunner job(QStringLiteral("Es ist ein Fehler bei »") + caption + QStringLiteral("« aufgetreten."));
    switch (index) {
    case 0:
        job.step(1, [&] { dealerCd(f); });
        break;
    case 1:
        job.step(1, [&] { updateCd(f); });
        break;
    case 2:
        debitReminder(f, job);
        break;
    case 3:
        job.step(1, [&] { advertisingCosts(f); });
        break;
    case 4:
        resellerMonth(f, job);
        break;
    default:
        break;
    }
}

void OrderJobsRegister() {
    // Assigns to the handler the form keeps, so it has to run before a job is chosen there.
    BestellCode::jobHandler() = OrderJobRun;
}
