#include "fields/DuplicateNames.h"

#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/SoundsKeys.h"
#include "common/WaitCursor.h"
#include "env/ini/Ini.h"
#include "fields/MsgDoppelt.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/Sounds.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"

#include <QLabel>

#include <optional>

int DuplicateNameResult = 0;

namespace {

const QString kTab = QStringLiteral("\t");

// The long duration text with the "n" of the dative ("vor 3 Tagen"); a unit
// that already ends in "n" ("Minuten") keeps its form.
QString agoText(const QString& dateText, const QDateTime& now) {
    if (!IsDate(dateText)) return {};
    const double seconds = double(DateDiff(QStringLiteral("s"), CDate(dateText), now));
    QString text = DurationText(seconds, 2);
    if (!text.endsWith(u'n')) text += u'n';
    return text;
}

} // namespace

QString DuplicateNameKey(const QString& surname, const QString& firstName) {
    return LCase(kTab + surname + kTab + firstName + kTab);
}

int DuplicateNameFind(const QStringList& lines, const QString& key, int from, int current,
                      const std::function<bool()>& stop) {
    for (int i = from; i < int(lines.size()); ++i) {
        // Asking the keyboard is a round trip to the display: every 64th line
        // is often enough to stop at once, and the first line is always asked.
        if (stop && (i - from) % 64 == 0 && stop()) return -1;
        if (i != current && lines[i].contains(key, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

std::array<QString, 36> DuplicateFieldValues(const QString& line) {
    QString shown = line;
    for (int pass = 0; pass < 35; ++pass) {
        shown = ReplaceAll(shown, QStringLiteral("\t\t"), QStringLiteral("\t-\t"));
        shown = ReplaceAll(shown, QStringLiteral("\t \t"), QStringLiteral("\t-\t"));
    }
    // Split at every TAB: a field with a quote or an empty category must not
    // move the fields after it to the wrong captions.
    const QStringList parts = shown.split(u'\t');
    std::array<QString, 36> values;
    for (int j = 0; j < 36; ++j)
        values[size_t(j)] = parts.value(j);
    return values;
}

QString DuplicateAgeLabel(const QString& created, const QString& changed, const QDateTime& now) {
    return QStringLiteral("Dieser Name ist bereits in der folgenden Adresse enthalten,\r\nerstellt vor ") +
           agoText(created, now) + QStringLiteral(" und geändert vor ") + agoText(changed, now) + u':';
}

void DuplicateNameCheck() {
    AddressWindow& w = addressWindow();
    if (w.Feld(FieldLastName).Text().isEmpty()) return;
    if (Val(IniRead({}, {}, QStringLiteral("AutoSucheDoppeltenNamen"), QStringLiteral("0"))) == 0) return;
    if (!Trim(w.Feld(FieldStreet).Text() + w.Feld(FieldPostcode).Text() + w.Feld(FieldTown).Text()).isEmpty())
        return;
    RecordList& liste = w.Liste();
    const int current = liste.ListIndex();
    const QString index = w.Feld(FieldIndex).Text();
    if (!index.isEmpty() && (current < 0 || !liste.List(current).contains(index))) return;

    std::optional<WaitCursor> hourglass;
    hourglass.emplace();
    const QString key = DuplicateNameKey(w.Feld(FieldLastName).Text(), w.Feld(FieldFirstName).Text());
    const QStringList lines = liste.items();
    for (int i = DuplicateNameFind(lines, key, 0, current, IsShiftDown); i >= 0;
         i = DuplicateNameFind(lines, key, i + 1, current, IsShiftDown)) {
        const std::array<QString, 36> values = DuplicateFieldValues(lines[i]);
        MsgDoppelt& form = MsgDoppelt::instance();
        QStringList shown;
        for (int j = 0; j < 36; ++j)
            shown << w.Bezeichnung1(j).text() + kTab + values[size_t(j)];
        form.fill(QStringLiteral("Name schon vorhanden"),
                  DuplicateAgeLabel(values[FieldCreated], values[FieldChanged], now()), shown);
        DuplicateNameResult = std::max(DuplicateNameResult, 1);
        hourglass.reset();
        sounds().play(QStringLiteral("#SystemQuestion"));
        const bool switched = form.ask();
        hourglass.emplace();
        DoEvents();
        if (!switched) continue;
        for (int f = 0; f < FieldCount; ++f)
            FieldBoxPut(f, QString());
        Satz_Zusammenfügen(0);
        AddressSelect(i, false);
        Satz_Zerlegen();
        DuplicateNameResult = std::max(DuplicateNameResult, 2);
        return;
    }
}
