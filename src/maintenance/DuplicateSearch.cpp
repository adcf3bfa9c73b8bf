/*
 * Selects the later members of each group of equal addresses in the list. Every record is first
 * reduced to a comparison text for the chosen level, so that the search itself only has to group
 * equal strings through a hash. The menu handler clears the selection, prepares the texts, then
 * marks the finds from inside the search callback, which also shows progress and can end the pass.
 * The texts must stay in list order, because a position in them is used directly as a list index.
 */
#include "maintenance/DuplicateSearch.h"

#include "common/CharacterSets.h"
#include "common/Durations.h"
#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "env/UserIdentity.h"
#include "maintenance/JobFrame.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"

#include <QHash>

#include <array>

namespace {

// The highest level the handler accepts, and the one after which it no longer suggests a less
// strict search.
constexpr int kTopLevel = 3;

// The level names as the menu shows them, for a window without that menu.
const std::array<const char*, 4> kLevelCaptions = {
    "identische Adressen (alle Felder gleich)",
    "fast identische Adressen (erstellt/geändert am und Index wird ignoriert)", "ähnliche Adressen",
    "ähnliche Anschriften"};

// Drops * ? # [ ] and line breaks, so "Weg [5]*" becomes "Weg 5". This applies at every level:
// fields that differ only in these characters count as equal even at level 0.
QString withoutWildcards(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'*':
        case u'?':
        case u'#':
        case u'[':
        case u']':
        case u'\r':
        case u'\n':
            break;
        default:
            out.append(c);
        }
    }
    return out;
}

// Level 0 falls through to the last line and compares everything, the index included, so two
// records with different indexes do not match there. Level 3 looks at fields 1 to 6 alone.
bool compared(int level, int field) {
    if (level == 1 || level == 2)
        return field != FieldCreated && field != FieldChanged && field != FieldIndex;
    if (level == 3) return field >= 1 && field <= 6;
    return true;
}

QString levelLabel(int index) {
    QString caption;
    if (WindowMenu* menu = addressWindow().menu();
        menu && menu->exists(QStringLiteral("mnuChkDoppeltes"), index))
        caption = menu->caption(QStringLiteral("mnuChkDoppeltes"), index);
    if (caption.isEmpty()) caption = QString::fromUtf8(kLevelCaptions[size_t(index)]);
    caption.remove(u'&');
    return QStringLiteral("Selektiere ") + TextFirstWord(caption, QStringLiteral("(")).trimmed();
}

} // namespace

QString DuplicateCompareText(const QString& line, int level) {
    const RecordFieldArray fields = RecordLineSplit(line);
    QString text;
    text.reserve(line.size() + FieldCount);
    for (int i = 0; i < FieldCount; ++i) {
        if (!compared(level, i)) {
            // The same placeholder goes into every text, so a skipped field cannot make two
            // records differ. The TAB after each field keeps neighbours apart: "ab", "c" and "a",
            // "bc" would otherwise read the same.
            text += QStringLiteral("*\t");
            continue;
        }
        QString f = withoutWildcards(fields[size_t(i)]);
        if (level >= 2) {
            // The abbreviation is expanded before the next line alters the characters it is
            // recognised by. "Hauptstr." and "Hauptstraße" thus enter UmlautsReplace and CharsKeep
            // as the same text.
            if (i == FieldStreet) f = ReplaceAll(f, QStringLiteral("str."), QStringLiteral("straße"));
            f = CharsKeep(UmlautsReplace(f), QStringLiteral("#abc"));
        }
        text += f;
        text += u'\t';
    }
    return text.toLower();
}

// Each group is a chain through nextMember, with -1 as its end; lastMember is kept up to date only
// at the group's head, so appending needs no walk. For the texts A, B, A, A, first becomes 0, 1,
// 0, 0 and the chain runs 0, 2, 3, so 2 and 3 are selected.
std::vector<int> DuplicatesFind(const QStringList& texts,
                                const std::function<bool(int done, const std::vector<int>& found)>& stop) {
    const int n = int(texts.size());
    // Equal texts grouped through a hash: the first member of each group and
    // the later members in list order.
    QHash<QString, int> firstOf;
    firstOf.reserve(n);
    std::vector<int> first(static_cast<size_t>(n));
    std::vector<int> nextMember(size_t(n), -1);
    std::vector<int> lastMember(size_t(n), -1);
    for (int i = 0; i < n; ++i) {
        auto it = firstOf.constFind(texts[i]);
        if (it == firstOf.constEnd()) {
            firstOf.insert(texts[i], i);
            first[size_t(i)] = i;
            lastMember[size_t(i)] = i;
        } else {
            const int head = it.value();
            first[size_t(i)] = head;
            nextMember[size_t(lastMember[size_t(head)])] = i;
            lastMember[size_t(head)] = i;
        }
    }
    std::vector<int> selected;
    for (int j = 0; j < n; ++j) {
        // Only a head starts a chain, so a position is pushed once at most. For A, B, B, A the
        // order found is 3, 2, which is why the result is sorted after the loop.
        if (first[size_t(j)] == j)
            for (int k = nextMember[size_t(j)]; k >= 0; k = nextMember[size_t(k)])
                selected.push_back(k);
        if (stop && stop(j + 1, selected)) break;
    }
    std::sort(selected.begin(), selected.end());
    return selected;
}

void mnuChkDoppeltes_Click(int index) {
    if (index < 0 || index > kTopLevel || JobFrame::running()) return;
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    StepRunner run(QStringLiteral("Doppelte Adressen selektieren"), StepRunner::Mode::Quiet);
    const QString label = levelLabel(index);
    qint64 started = steadyMs();
    int remembered = -1;
    {
        JobFrame job(QStringLiteral("Suche doppelte Adressen"), false);
        remembered = job.startIndex();
        // The old selection has to go first, because SelCount later serves as the number of
        // duplicates found.
        run.step(3, [&] {
            for (int i = 0; i < liste.ListCount(); ++i)
                if (liste.Selected(i)) liste.setSelected(i, false);
        });
        job.setRunningText(label);
        const int n = liste.ListCount();
        QStringList texts;
        run.step(5, [&] {
            texts.reserve(n);
            const QStringList& lines = liste.items();
            for (int j = 0; j < n; ++j) {
                if (job.redrawDue(j, n))
                    w.status(label + QStringLiteral(" ... bereite Adressen vor ... ") +
                             Format(100.0 * j / n, QStringLiteral("0")) + u'%');
                texts.append(DuplicateCompareText(lines[j], index));
            }
        });
        job.setRunningText(label + QStringLiteral(" ... "));
        // The clock starts again here, so the time spent preparing the texts distorts neither the
        // estimate nor the seconds in the title.
        started = steadyMs();
        run.step(7, [&] {
            // Each address found is selected within the pass, so that the
            // estimate and the bar reach their end when the work does.
            size_t marked = 0;
            // The found list only grows during the pass and is sorted after the last callback, so
            // marked can remember how far it has been selected. The callback follows the push for
            // the same position, so even a pass that is stopped has all its finds selected, and
            // the returned vector is not needed.
            DuplicatesFind(texts, [&](int done, const std::vector<int>& found) {
                for (; marked < found.size(); ++marked)
                    liste.setSelected(found[marked], true);
                if (job.redrawDue(done, n)) {
                    // Time per position so far, times the positions left: with n 1000, done 250
                    // and 10 seconds gone, 10 * 751 / 250 gives about 30 seconds. done starts at
                    // 1, so the division cannot meet a zero.
                    const double remaining = double(steadyMs() - started) * (n - done + 1) / done / 1000.0;
                    job.setRunningText(label + QStringLiteral(" ... ") +
                                       Format(double(liste.SelCount()), QStringLiteral("#,##0")) +
                                       QStringLiteral(" gefunden ... noch ca. ") +
                                       DurationText(remaining, 0));
                }
                return job.addressDone(done, n);
            });
        });
    }
    const double seconds = double(steadyMs() - started) / 1000.0;
    const int count = liste.SelCount();
    QString message;
    if (count == 0) {
        message = label + QStringLiteral(".~~Keine gefunden.");
        if (index < kTopLevel)
            message += QStringLiteral(
                "~~Tipp: Wiederholen Sie bei Bedarf die Suche mit nicht ganz so strengen Kriterien.");
        // Nothing was found, so the address remembered from the start of the job is selected
        // again.
        run.step(9, [&] { AddressSelect(remembered, false); });
        w.status(label + QStringLiteral(" ... keine gefunden"));
    } else {
        const QString n = Format(double(count), QStringLiteral("#,##0"));
        message = label + QStringLiteral(".~~Es wurden ") + n +
                  QStringLiteral(
                      " gefunden und selektiert.~~Prüfen Sie die vermeintlichen Duplikate genau. Per Bild "
                      "auf/ab blättern Sie durch die Selektion.~~Sie können die Duplikate bei Bedarf "
                      "entfernen:~->Adresse ->Ersetzen und Löschen ->Selektierte Adressen löschen~~Tipp: "
                      "Fertigen Sie vor dem Löschen eine Kopie bzw. Sicherung Ihrer Daten an.");
        w.status(label + QStringLiteral(" ... ") + n + QStringLiteral("  gefunden"));
    }
    QString title = label;
    if (IsMakerMachine())
        title +=
            QStringLiteral(" in ") + Format(seconds, QStringLiteral("#,##0.0")) + QStringLiteral(" Sec.");
    MsgBox(MsgTextFormat(message), vbInformation | vbOKOnly, title);
}
