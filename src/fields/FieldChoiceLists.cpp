/*
 * Answers a click on a field box with a list to pick from or, where the content allows it, with
 * something more direct such as opening a link, jumping to an address or showing facts about a
 * date. FeldClick_Listenauswahl chooses the way by field. Entries come from choice files,
 * catalogues, neighbouring boxes or the values already used in the open address file. The lists
 * share one Auswahl window, which has to be left empty after use. A picked entry goes into the box
 * first and then into the record.
 */
#include "fields/FieldChoiceLists.h"
#include "fields/ChoiceListFile.h"

#include "common/FilePaths.h"
#include "common/ListHelpers.h"
#include "common/MessageText.h"
#include "common/QuotedTextSelect.h"
#include "common/TextHelpers.h"
#include "common/TokenList.h"
#include "common/WaitCursor.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "fields/EMailProposals.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Modal.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/CountryCodes.h"
#include "records/DayInfo.h"
#include "records/FieldBoxPut.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"
#include "services/Auswahl.h"
#include "services/CatalogFiles.h"
#include "services/LinkKind.h"
#include "services/LinkOpen.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <iterator>

namespace {

const QString kContext = QStringLiteral("Es ist ein Fehler in der Routine Feld.Klick.Liste aufgetreten.");

QString captionOf(int index) {
    return addressWindow().Bezeichnung1(index).text() + QStringLiteral("-Auswahl");
}

// The text has to be a date, since CDate fails on anything else; the callers test for LinkKindDate
// first.
void dayInfoShow(const QString& text) {
    MsgBox(DayInfoText(text), vbInformation,
           QStringLiteral("Infos zum ") + Format(CDate(text), QStringLiteral("dd.mm.yyyy")));
}

// A lookup that found nothing new leaves the record and its date alone.
void joinWhenChanged() {
    FieldBoxesTakeOver();
}

// Blocks until the window closes. The callers ignore the result and read the choice from the list
// itself.
int showPick(Auswahl& pick, int index) {
    pick.setWindowTitle(captionOf(index));
    pick.TimerSize.start();
    return showModal(&pick);
}

// Field values come from the open file: they are offered as they are, never
// expanded (a record holding "{Counter0}" must not count on).
void phoneList(int index, StepRunner& run) {
    AddressWindow& w = addressWindow();
    Auswahl& pick = auswahl();
    ListControl& list = pick.Liste();
    run.step(5, [&] {
        // Numbers from all the phone boxes are offered, so one can be copied from box to box.
        // Nothing is cleared first: the list is expected to be empty.
        for (int f : {FieldPhone, FieldPhone2, FieldFax, FieldMobile, FieldMobile2, FieldDataPhone})
            list.AddItem(w.Feld(f).Text());
        const QString codes = DiallingCodeCatalogRead(w.Feld(FieldPostcode).Text());
        if (!codes.isEmpty()) {
            // The parts land in the shared TokenList, counted from 1, so nothing in this loop may
            // split another text. Each code is offered bare and with " - " after it, ready for the
            // number to follow.
            TokensSplit(codes, QStringLiteral(";"));
            for (int i = 1; i <= TokenCount; ++i) {
                list.AddItem(TokenList[i]);
                list.AddItem(Trim(TokenList[i]) + QStringLiteral(" - "));
            }
        }
        // Padding to three characters gives the loop below three different keys: "A" becomes "A--"
        // and is looked up as "A", "A-" and "A--", while "12345" is tried as "1", "12" and "123".
        QString q = w.Feld(FieldPostcode).Text().left(3);
        while (q.size() < 3)
            q += u'-';
        const QString file = DataFolder() + QStringLiteral("/Liste07.txt");
        for (int n = 1; n <= 3; ++n) {
            const QString v = IniRead(file, QStringLiteral("Landesvorwahlen"), q.left(n), QString());
            if (!v.isEmpty()) list.AddItem(v + u'-');
        }
        // Both mobile boxes share the choice file of the first.
        if (index == FieldMobile || index == FieldMobile2) ChoiceListFileLoad(FieldMobile, true);
        ListSortedDuplicatesRemove(list);
        showPick(pick, index);
        if (list.ListIndex() < 0) {
            // The window is shared, so its list is emptied on this way out too, or the next call
            // would show these entries again.
            list.Clear();
            return;
        }
        QString r = list.List(list.ListIndex());
        if (index == FieldMobile || index == FieldMobile2) {
            // Anything after two spaces is a note and is cut off: "0170  Netz" becomes "0170". The
            // added spaces make sure the search finds a pair even in an entry without a note.
            r += QStringLiteral("   ");
            r = RTrim(r.left(r.indexOf(QStringLiteral("  "))));
        }
        TextBox& box = w.Feld(index);
        FieldBoxPut(index, LTrim(r));
        // The cursor goes to the end so that the rest of the number can be typed straight after a
        // dialling code.
        box.setSelStart(int(box.Text().size()));
        Satz_Zusammenfügen(0);
        list.Clear();
    });
}

void generalList(int index, StepRunner& run) {
    AddressWindow& w = addressWindow();
    Auswahl& pick = auswahl();
    ListControl& list = pick.Liste();
    TextBox& box = w.Feld(index);
    run.step(10, [&] {
        {
            WaitCursor wait;
            // The remarks may take several entries at once; they are joined below.
            if (index == FieldRemarks) pick.CheckSingle->setChecked(false);
            list.Clear();
            // These four fields draw on a prepared choice file, the others on the values found in
            // the address file.
            if (index == FieldPostcode || index == FieldCountry || index == FieldRemarks ||
                index == FieldWeb) {
                ChoiceListFileLoad(index, true);
                const QString mail = w.Feld(FieldEmail).Text();
                // Something has to stand before the @. The part after it, up to 99 characters, is
                // offered as a web address.
                if (index == FieldWeb && mail.indexOf(u'@') > 0)
                    list.AddItem(QStringLiteral("https://www.") + mail.mid(mail.indexOf(u'@') + 1, 99));
            } else {
                ChoiceListFieldValuesAdd(index);
                // The year is that of the day 26 months ahead: in October it is two years on, in
                // November already three.
                if (index == FieldUser)
                    list.AddItem(QStringLiteral(" Temp bis Ende ") +
                                 QString::number(today().addMonths(26).year()));
                list.Refresh();
            }
            ListSortedDuplicatesRemove(list);
            // The first entry is the starting point, unless an entry equals the current text in
            // any letter case; with several matches the last one wins.
            if (list.ListCount() > 0) list.setListIndex(0);
            const QString current = Trim(box.Text()).toLower();
            for (int i = 0; i < list.ListCount(); ++i)
                if (list.List(i).toLower() == current) list.setListIndex(i);
        }
        showPick(pick, index);
        QString d;
        // Several picks are joined without a separator. For multi-line boxes, a tilde in an entry
        // turns into a line break further down.
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i)) d += Trim(list.List(i));
        // Only the country prefix of a postcode entry is kept, hyphen included: "D-Deutschland"
        // gives "D-", and the digits are typed after it.
        if (index == FieldPostcode && d.contains(u'-')) d = d.left(d.indexOf(u'-') + 1);
        if (d.isEmpty()) {
            list.Clear();
            return;
        }
        if (box.MultiLine()) d = ReplaceAll(d, QStringLiteral("~"), QStringLiteral("\r\n"));
        if (index == FieldRemarks) {
            // The pick is added to the remarks, and only the addition is cut at the limit.
            FieldBoxPut(index, LTrim(box.Text()));
            FieldBoxPut(index, box.Text() + d);
        } else {
            FieldBoxPut(index, d);
        }
        // The cursor goes behind the entry so that typing continues there.
        box.setSelStart(int(box.Text().size()));
        Satz_Zusammenfügen(0);
        list.Clear();
    });
}

// Reached only if the box holds no date, because a date is answered with the day's information
// earlier on.
void changedOnToday(StepRunner& run) {
    AddressWindow& w = addressWindow();
    run.step(9, [&] {
        const int answer = MsgBox(QStringLiteral("Soll das ") + w.Bezeichnung1(FieldChanged).text() +
                                      QStringLiteral("-Datum auf heute gesetzt werden?"),
                                  vbQuestion + vbOKCancel, QStringLiteral("Datum ändern?"));
        if (answer != vbOK) return;
        FieldBoxPut(FieldChanged, Format(today(), QStringLiteral("dd.mm.yyyy")));
        Satz_Zusammenfügen(1);
    });
}

} // namespace

// Adds to the shared list without clearing it, so the caller has to do that first. Blank values
// count as a value too and are added once.
void ChoiceListFieldValuesAdd(int field) {
    AddressWindow& w = addressWindow();
    StepRunner quiet(QStringLiteral("ChoiceListFieldValuesAdd"), StepRunner::Mode::Quiet);
    w.status(QStringLiteral("Suche Daten für Auswahlliste..."));
    w.progressVisible(true);
    const RecordList& liste = w.Liste();
    ListControl& list = auswahl().Liste();
    const int count = liste.ListCount();
    QSet<QString> seen;
    for (int i = 0; i < count; ++i) {
        // Moves the bar for about one record in ten, as redrawing it for each would slow the
        // search. The test for more than one record also keeps the division below from dividing by
        // zero.
        if (count > 1 && QRandomGenerator::global()->generateDouble() > 0.9)
            w.progress(i * 100 / (count - 1));
        const QString line = liste.List(i);
        qsizetype start = 0;
        bool found = true;
        // Skips as many separators as the field's number: for field 2 the value starts after the
        // second one. Lines with too few are passed over.
        for (int f = 0; f < field; ++f) {
            const qsizetype tab = line.indexOf(FieldSeparator, start);
            if (tab < 0) {
                found = false;
                break;
            }
            start = tab + FieldSeparator.size();
        }
        if (!found) continue;
        const qsizetype end = line.indexOf(FieldSeparator, start);
        if (end < 0) continue; // the line holds no more than `field` separators
        const QString value = Trim(line.mid(start, end - start));
        // The list shows equal entries once anyway: each text is sorted in
        // only once, not once per record.
        if (!seen.contains(value)) {
            seen.insert(value);
            list.AddItem(value);
        }
    }
    w.status(QStringLiteral("Bereit"));
    w.progressVisible(false);
}

void FeldClick_Listenauswahl(int index) {
    AddressWindow& w = addressWindow();
    StepRunner run(kContext);
    if (index < 0 || index >= FieldCount) return;
    if (index == FieldRemarks) {
        QString s;
        run.step(1, [&] {
            TextBox& box = w.Feld(FieldRemarks);
            QuotedTextSelect(box);
            s = Trim(box.SelText());
        });
        // The steps go from the most direct meaning to the least, and the first that fits calls
        // leave(), which ends the click.
        run.step(1, [&] {
            if (LinkOpen(s)) run.leave();
        });
        run.step(1, [&] {
            // "#123" jumps to address 123. "#abc" and "#0" give 0 and are left to the later steps.
            if (s.startsWith(u'#') && Val(s.mid(1, 10)) > 0) {
                AddressFindByIndex(QVariant(Val(s.mid(1, 10))));
                run.leave();
            }
        });
        run.step(1, [&] {
            if (LinkKindGet(s) & LinkKindDate) {
                dayInfoShow(s);
                run.leave();
            }
        });
        if (run.left()) return;
    }
    // These fields answer a valid date with information about that day and go no further.
    if (index == FieldCreated || index == FieldChanged || index == FieldBirthday) {
        run.step(2, [&] {
            const QString t = Trim(w.Feld(index).Text());
            if (LinkKindGet(t) & LinkKindDate) {
                dayInfoShow(t);
                run.leave();
            }
        });
        if (run.left()) return;
    }
    // Everything above only shows or opens something; what follows can change the record, so
    // read-only use stops here.
    if (ReadOnlyMode == -1) return;
    switch (index) {
    case FieldTown:
        run.step(4, [&] {
            // Unlike the lookup on leaving the postcode, this one also runs when a town is already
            // entered, because the user asked for it.
            if (w.Feld(FieldPostcode).Text().isEmpty() || TownFromPostcode == 0) return;
            QString p = w.Feld(FieldPostcode).Text();
            if (TextFirstWord(p, QStringLiteral("0123456789")).isEmpty() &&
                w.Feld(FieldCountry).Text().size() > 2)
                p = CountryCodeFind(w.Feld(FieldCountry).Text() + p);
            int choice = 1;
            const QString t = TownCatalogRead(p, choice);
            // A lookup without a result keeps the town that is there.
            if (!t.isEmpty()) FieldBoxPut(FieldTown, t);
            joinWhenChanged();
        });
        return;
    case FieldPhone:
    case FieldFax:
    case FieldMobile:
    case FieldDataPhone:
    case FieldPhone2:
    case FieldMobile2:
        phoneList(index, run);
        return;
    case FieldBankName:
        run.step(6, [&] {
            if (w.Feld(FieldBankCode).Text().isEmpty()) return;
            int choice = 1;
            const QString b = BankCatalogRead(w.Feld(FieldBankCode).Text(), choice);
            if (!b.isEmpty()) FieldBoxPut(FieldBankName, b);
            joinWhenChanged();
        });
        return;
    default:
        break;
    }
    if (index == FieldRemarks) {
        // With this file setting at 1, the remarks start a menu command instead of a list, and
        // leave() ends the click even if the window has no menu.
        run.step(7, [&] {
            if (Val(FileSettingRead(QStringLiteral("Shareware"))) != 1) return;
            if (WindowMenu* menu = w.menu()) menu->trigger(QStringLiteral("mnuVAuftragErstellen"));
            run.leave();
        });
        if (run.left()) return;
    }
    if (index == FieldEmail) {
        run.step(8, [&] { Auswahl_eMail(index); });
        return;
    }
    if (index == FieldChanged) {
        changedOnToday(run);
        return;
    }
    // Fields not named here and not dealt with above do nothing, for example a birthday box
    // without a valid date.
    static const int general[] = {FieldCategory,   FieldPostcode, FieldCountry,    FieldUser,
                                  FieldSupplement, FieldRemarks,  FieldSalutation, FieldWeb};
    if (std::find(std::begin(general), std::end(general), index) != std::end(general))
        generalList(index, run);
}
