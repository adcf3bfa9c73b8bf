/*
 * Reacts to a field box gaining or losing the focus. Gaining it colours the box, remembers it in
 * ActiveFieldIndex and may select or propose text. Losing it tidies the text, looks up values that
 * depend on it, such as town or bank, and ends with FieldBoxesTakeOver. The work is cut into small
 * steps whose exceptions are swallowed one by one, so a failed step does not keep the next from
 * running. In read-only mode, value -1, the focus is passed on through a callback that has to be
 * registered first.
 */
#include "fields/FieldBoxEvents.h"

#include "common/SoundsKeys.h"
#include "common/TextHelpers.h"
#include "env/DebugLog.h"
#include "env/DisplayValues.h"
#include "env/ini/Ini.h"
#include "fields/DuplicateNames.h"
#include "fields/FieldLeave.h"
#include "fields/FirstNames.h"
#include "platform/DisplayColours.h"
#include "platform/Sounds.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFile.h"
#include "records/AddressListUndo.h"
#include "records/AddressWindow.h"
#include "records/CountryCodes.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/CatalogFiles.h"

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

namespace {

// Leaving a box never stops the user: a step that fails is passed over.
void step(const std::function<void()>& run) {
    try {
        run();
    } catch (const std::exception&) {
    }
}

QString twoDigits(int index) {
    return Format(double(index), QStringLiteral("00"));
}

// Fills the town only while it is empty and TownFromPostcode is switched on, so a town the user
// typed is never replaced.
void townFromPostcode(AddressWindow& w) {
    TextBox& postcode = w.Feld(FieldPostcode);
    TextBox& town = w.Feld(FieldTown);
    if (postcode.Text().isEmpty() || !town.Text().isEmpty() || !TownFromPostcode) return;
    QString key = postcode.Text();
    const QString country = w.Feld(FieldCountry).Text();
    if (TextFirstWord(key, QStringLiteral("0123456789")).isEmpty() && country.size() > 2)
        key = CountryCodeFind(country) + key;
    int choice = 1;
    FieldBoxPut(FieldTown, TownCatalogRead(key, choice));
    Satz_Zusammenfügen(0);
    const QString filled = town.Text();
    // The tail from this position to the end is selected so that typing replaces it: with 20
    // characters and start 12, the last 8 are marked. A negative start marks nothing.
    const int start = TownSelectionStart(filled);
    if (start >= 0) {
        town.setSelStart(start);
        town.setSelLength(int(filled.size()) - start);
    }
}

void bankFromCode(AddressWindow& w) {
    const QString code = w.Feld(FieldBankCode).Text();
    if (code.isEmpty() || !w.Feld(FieldBankName).Text().isEmpty()) return;
    int choice = 1;
    FieldBoxPut(FieldBankName, BankCatalogRead(code, choice));
    Satz_Zusammenfügen(0);
}

// An empty result from BirthdayTidy means the text is no date: it stays as typed, with a warning
// sound unless the box is blank.
void birthdayCheck(int index, TextBox& box) {
    const QString d = Trim(box.Text());
    const QString tidied = BirthdayTidy(d);
    const QString head = QStringLiteral("LostFocus.") + twoDigits(index) + QStringLiteral(": '") + d;
    if (!tidied.isEmpty()) {
        FieldBoxPut(index, tidied);
        // Reads the box again after the put, so the log shows what the box really holds.
        DebugLog(head + QStringLiteral("' -> '") + box.Text() + u'\'');
    } else {
        if (!d.isEmpty()) sounds().play(QStringLiteral("#SystemHand"));
        DebugLog(head + QStringLiteral("' ist kein Datum ' Debug-Logbuch Eintrag"));
    }
}

} // namespace

namespace {
std::function<void()>& searchBoxFocuser() {
    // Empty until FieldSearchBoxFocuserSet is called, so it has to be tested before it is called.
    // A later registration replaces the earlier one.
    static std::function<void()> focuser;
    return focuser;
}
} // namespace

void FieldSearchBoxFocuserSet(std::function<void()> focuser) {
    searchBoxFocuser() = std::move(focuser);
}

void Feld_GotFocus(int index) {
    if (index < 0 || index >= FieldCount) return;
    AddressWindow& w = addressWindow();
    TextBox& box = w.Feld(index);
    // Returning here keeps the active field and the colours untouched in read-only mode.
    if (ReadOnlyMode == -1) {
        step([] {
            if (searchBoxFocuser()) searchBoxFocuser()();
        });
        return;
    }
    step([&] {
        if (box.Locked()) w.Feld(FieldFirstName).setFocus();
    });
    step([&] { BackColorSet(box, FieldFocusBackColor); });
    step([&] {
        // The box whose popup is in use keeps its selection, and multi-line boxes are never marked
        // as a whole.
        if (PopupFieldIndex == index || box.MultiLine()) return;
        if (IniRead(QString(), QString(), QStringLiteral("MarkAllAtEntry"), QStringLiteral("0")) ==
            QLatin1String("1")) {
            box.setSelStart(0);
            box.setSelLength(int(box.Text().size()));
        }
    });
    step([&] {
        // A category of one blank is marked so that the first key typed replaces it instead of
        // following it.
        if (index == FieldCategory && box.Text() == QLatin1String(" ")) {
            box.setSelStart(0);
            box.setSelLength(1);
        }
    });
    // Set outside the steps, so a failure further up cannot leave the previous box as the active
    // one.
    ActiveFieldIndex = index;
    ActiveFieldValid = -1;
    step([&] {
        if (index != FieldSalutation || !box.Text().isEmpty()) return;
        // A negative result stands for the male form and a positive one for the female form; 0 is
        // undecided and has no built-in proposal.
        const int gender = FirstNameGender(w.Feld(FieldFirstName).Text(), 0);
        const QString key = gender < 0   ? QStringLiteral("AnredeM")
                            : gender > 0 ? QStringLiteral("AnredeW")
                                         : QStringLiteral("AnredeS");
        const QString fallback = gender < 0   ? QStringLiteral("Herr")
                                 : gender > 0 ? QStringLiteral("Frau")
                                              : QString();
        FieldBoxPut(index, IniRead(QString(), QString(), key, fallback));
        box.setSelStart(0);
        box.setSelLength(int(box.Text().size()));
        // An empty proposal changes nothing: the address keeps its date.
        FieldBoxesTakeOver();
    });
    step([&] {
        if (index != FieldRemarks) return;
        const RecordList& liste = w.Liste();
        const int current = liste.ListIndex();
        const int line = current >= 0 ? int(liste.List(current).size()) : 0;
        // The bracket is what the other fields use of the line. With a line of 400 characters and
        // 150 in the remarks, that is 250, which leaves 1024 - 5 - 250 = 769 for this box.
        box.setMaxLength(1024 - 5 - (line - int(box.Text().size())));
    });
}

void Feld_LostFocus(int index) {
    if (index < 0 || index >= FieldCount) return;
    AddressWindow& w = addressWindow();
    TextBox& box = w.Feld(index);
    // A file used read-only, or one being read in, takes nothing from the boxes.
    if (ReadOnlyMode == 0 && !DataFileLoading) {
        // Has to run before the steps below change any box.
        step([] { AddressListUndo(0); });
        step([&] {
            if (!FieldTidies(index, box.MultiLine(), box.Text())) return;
            const FieldTidyRules rules{AutoFormatCaseMode, AutoFormatTrimOn != 0, IsShiftDown()};
            const QString t = FieldTextTidy(index, box.Text(), rules);
            // An empty tidying result is ignored, so tidying can never clear a box.
            if (!t.isEmpty()) FieldBoxPut(index, t);
        });
        // The lookups follow the tidying because they read the box again and need its final text.
        if (index == FieldPostcode) step([&] { townFromPostcode(w); });
        if (index == FieldBankCode) step([&] { bankFromCode(w); });
        if (index == FieldLastName) step(DuplicateNameCheck);
        if (index == FieldBirthday) step([&] { birthdayCheck(index, box); });
        if (index == FieldCategory)
            step([&] {
                // One character is left alone: trimming a single blank would empty the category
                // that Feld_GotFocus treats specially.
                if (box.Text().size() >= 2) FieldBoxPut(index, Trim(box.Text()));
            });
    }
    BackColorSet(box, FieldBackColor);
    // Whatever the steps tidied reaches the record now, also when the user
    // left by mouse and goes on to another address without a key release.
    step(FieldBoxesTakeOver);
}

// Call it once per window; a second call would connect every handler twice.
void FieldBoxEventsConnect(AddressWindow& window) {
    for (int i = 0; i < FieldCount; ++i) {
        TextBox& box = window.Feld(i);
        QObject::connect(&box, &TextBox::GotFocus, &box, [i] { Feld_GotFocus(i); });
        QObject::connect(&box, &TextBox::LostFocus, &box, [i] { Feld_LostFocus(i); });
        QObject::connect(&box, &TextBox::Edited, &box, [] { FieldBoxesEdited = -1; });
    }
}
