/*
 * Puts the customer of an imported order into the address window. OrderAddressTake first creates a
 * new address, then searches the list for the same customer; on a match takeOver empties the new
 * address and makes the old one current. Later writes go through the field boxes of the current
 * address, so they reach whichever of the two was chosen. Satz_Zusammenfügen has to come after the
 * last field write, both at the end of the import and in takeOver.
 */
#include "office/OrderImportAddress.h"

#include "common/CharacterSets.h"
#include "common/WaitCursor.h"
#include "env/SoundPlay.h"
#include "fields/MsgDoppelt.h"
#include "office/OrderText.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>

#include <set>

namespace {

QStringList duplicateLines(const QString& recordLine) {
    AddressWindow& w = addressWindow();
    const RecordFieldArray fields = RecordLineSplit(recordLine);
    QStringList lines;
    for (int i = 0; i < FieldCount; ++i) {
        const QString& v = fields[i];
        lines.push_back(w.Bezeichnung1(i).text() + u'\t' +
                        (v.isEmpty() || v == QLatin1String(" ") ? QStringLiteral("-") : v));
    }
    return lines;
}

// Asks whether the new address is to give way to the matching one; true after "&Ja".
bool askTakeOver(const QString& recordLine) {
    MsgDoppelt& dialog = MsgDoppelt::instance();
    dialog.fill(QStringLiteral("Name schon vorhanden ***"),
                QStringLiteral("Dieser Name ist bereits in der folgenden Adresse enthalten:"),
                duplicateLines(recordLine));
    bool yes = false;
    {
        // The pointer is the normal one while the operator answers.
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        SoundPlay(QStringLiteral("#SystemQuestion"));
        yes = dialog.ask();
        QGuiApplication::restoreOverrideCursor();
    }
    QCoreApplication::processEvents();
    return yes;
}

// The order of steps matters: the boxes are emptied and stored while the new address is still
// current. Selecting the old address first would clear that one instead. No list entry is removed
// here, so the index stays valid.
void takeOver(int index) {
    // The new address is left empty: a line the file drops when read again.
    for (int i = 0; i < FieldCount; ++i)
        FieldBoxPut(i, QString());
    Satz_Zusammenfügen(0);
    AddressSelect(index, false);
    Satz_Zerlegen();
}

} // namespace

bool OrderCustomerMatches(const QString& recordLine, const QString& surname, const QString& firstName,
                          const QString& postcodeDigits) {
    const QString line = recordLine.toLower();
    // The tabs on both sides keep the match to whole fields: "meier" is not found in "obermeier",
    // and the first name has to follow directly.
    const QString names = u'\t' + surname.toLower() + u'\t' + firstName.toLower() + u'\t';
    const qsizetype at = line.indexOf(names);
    if (at < 0) return false;
    // Searches behind the names: for "12345" a field ending in "D-12345" matches. Empty digits
    // match the next tab, so then the names alone decide.
    return line.indexOf(postcodeDigits + u'\t', at + names.size()) >= 0;
}

bool OrderAddressTake(const OrderText& order, bool attended) {
    AddressWindow& w = addressWindow();
    RecordList& list = w.Liste();
    const int before = list.ListCount();
    mnuAdrAnlegen_Click();
    // The command returns no result; an unchanged count shows that no address was added.
    if (list.ListCount() == before) return false;
    const int created = list.ListIndex();

    const auto [surname, firstName] =
        OrderNamesRule(order.value(QStringLiteral("Name:")), order.value(QStringLiteral("Vorname:")));
    const QString postcode = Trim(order.value(QStringLiteral("PLZ:")));
    FieldBoxPut(1, surname);
    FieldBoxPut(2, firstName);
    FieldBoxPut(4, postcode);
    std::set<int> written{1, 2, 4};

    // An unattended import takes an address over only on the postcode too:
    // without one, every namesake would match.
    bool takenOver = false;
    if (attended || !postcode.isEmpty()) {
        const QString digits = CharsKeep(postcode, QStringLiteral("0123456789"));
        for (int i = 0; i < list.ListCount(); ++i) {
            // The new address is for the same customer and must not be taken for its own
            // duplicate.
            if (i == created) continue;
            if (!OrderCustomerMatches(list.List(i), surname, firstName, digits)) continue;
            // A "no" goes on to the next match, so several questions can follow one another.
            if (attended && !askTakeOver(list.List(i))) continue;
            takeOver(i);
            takenOver = true;
            break;
        }
    }
    // Names and postcode now belong to the old address, so they are not tidied unless written
    // again below.
    if (takenOver) written = {};

    // A key the order carries is written, also when it says "no value"; a
    // key it lacks leaves a taken-over address's field as it was.
    const auto put = [&](int field, const QString& key, const std::function<QString(const QString&)>& rule) {
        if (!order.has(key)) return;
        FieldBoxPut(field, rule(order.value(key)));
        written.insert(field);
    };
    const auto trimmed = [](const QString& v) { return Trim(v); };
    put(3, QStringLiteral("Strasse:"), trimmed);
    if (!takenOver) FieldBoxPut(4, OrderPostcodeRule(w.Feld(4).Text()));
    put(5, QStringLiteral("Ort:"), trimmed);
    if (order.has(QStringLiteral("Fon:"))) {
        QString phone = Trim(order.value(QStringLiteral("Fon:")));
        QString mobile = w.Feld(12).Text();
        // Can change both numbers, so the mobile box is written only when its text differs
        // afterwards.
        OrderPhoneRule(phone, mobile);
        FieldBoxPut(7, phone);
        written.insert(7);
        if (mobile != w.Feld(12).Text()) {
            FieldBoxPut(12, mobile);
            written.insert(12);
        }
    }
    put(8, QStringLiteral("Fax:"), trimmed);
    if (order.has(QStringLiteral("Zusatz:"))) {
        const QString supplement =
            OrderSupplementRule(order.value(QStringLiteral("Zusatz:")), w.Feld(1).Text(), w.Feld(2).Text());
        FieldBoxPut(10, supplement);
        written.insert(10);
        // With both names blank the supplement also serves as surname: "Musterverein", for
        // example, then goes into fields 1 and 10.
        if ((Trim(w.Feld(1).Text()) + Trim(w.Feld(2).Text())).isEmpty() && !supplement.isEmpty()) {
            FieldBoxPut(1, supplement);
            written.insert(1);
        }
    }
    put(14, QStringLiteral("eMail:"), trimmed);
    put(17, QStringLiteral("kbankkontonr:"), OrderBankNumberRule);
    put(18, QStringLiteral("kbankleitzahl:"), OrderBankNumberRule);
    put(19, QStringLiteral("kbankname:"), trimmed);
    put(21, QStringLiteral("Anrede:"), OrderSalutationRule);
    if (order.has(QStringLiteral("Land:"))) {
        const OrderCountry country = OrderCountryRule(order.value(QStringLiteral("Land:")));
        if (!country.country.isEmpty()) {
            FieldBoxPut(6, country.country);
            written.insert(6);
        }
        // Builds on the postcode as it now stands in the box, so it has to follow the postcode
        // rule above.
        const QString withPrefix = OrderPostcodeWithPrefix(w.Feld(4).Text(), country.prefix);
        if (withPrefix != w.Feld(4).Text()) {
            FieldBoxPut(4, withPrefix);
            written.insert(4);
        }
    }
    // Not done with put: an empty result there would clear field 22, here it leaves the field
    // alone.
    if (const QString web = OrderHomepageRule(order.value(QStringLiteral("Homepage:"))); !web.isEmpty()) {
        FieldBoxPut(22, web);
        written.insert(22);
    }
    // Only what the import wrote is tidied: presets and old remarks keep their punctuation.
    for (int field : written) {
        const QString cleaned = OrderFieldCleanup(w.Feld(field).Text());
        if (cleaned != w.Feld(field).Text()) FieldBoxPut(field, cleaned);
    }
    Satz_Zusammenfügen(0);
    return true;
}
