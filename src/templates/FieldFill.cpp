/*
 * Writes one text into the same field of many TAB-separated address lines. The menu command asks
 * for the text, notes marks and position, takes the lines out of the list, has FieldFillLines
 * change them, and then puts lines, marks and position back. FieldFillLines knows nothing of the
 * window: progress and the wish to stop pass through its callback.
 */
#include "templates/FieldFill.h"
#include "records/RecordDisplay.h"

#include "common/MessageText.h"
#include "common/WaitCursor.h"
#include "env/ini/Ini.h"
#include "platform/Dialogs.h"
#include "platform/Pacer.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "templates/Variables.h"

#include <QLabel>

#include <optional>

namespace {

// A line in the record form whose only control characters are its TABs and
// whose field 0 is not empty: splitting and joining it again gives it back
// unchanged, so the field can be put in place directly. `start` and `end`
// receive the field's bounds.
bool spliceable(const QString& line, int field, qsizetype& start, qsizetype& end) {
    if (line.isEmpty() || line.back() != u'\t' || line.front() == u'\t') return false;
    int tabs = 0;
    // Field 0 has no TAB before it, so its start is known at once; other fields start behind the
    // TAB that ends their predecessor. In "A", TAB, "B", TAB, field 1 gets start 2 and end 3.
    start = field == 0 ? 0 : -1;
    end = -1;
    const QChar* p = line.constData();
    const qsizetype n = line.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 32) continue;
        if (c != u'\t') return false;
        // This TAB ends field `tabs`.
        if (tabs == field - 1) start = i + 1;
        if (tabs == field) end = i;
        ++tabs;
    }
    // With exactly FieldCount TABs, both bounds are set for any field from 0 to FieldCount - 1.
    // Lines with fewer or more take the way through splitting and joining.
    return tabs == FieldCount;
}

} // namespace

int FieldFillLines(QStringList& lines, int field, const QString& value, const std::vector<int>& rows,
                   const std::function<bool(int filled)>& stop, int* cut) {
    int filled = 0;
    int cutLines = 0;
    // No box takes more than its length, as typing stops there.
    const QString boxed = FieldTextWithinBox(field, QString(), value);
    // The box cuts the text alike for all rows, so it is worked out once here. The split path
    // passes the uncut value on and learns of a cut from RecordFieldPutWithin.
    const bool boxCut = boxed.size() < value.size();
    QString stored = RecordFieldStored(boxed);
    if (field == FieldCategory && stored.isEmpty()) stored = QStringLiteral(" ");
    const auto fill = [&](int i) {
        QString& line = lines[i];
        qsizetype start = 0;
        qsizetype end = 0;
        if (spliceable(line, field, start, end)) {
            // The length of the line without the old field content, that is, what the new text has
            // to share the limit with.
            const qsizetype rest = line.size() - (end - start);
            // Like typing, the fill never makes a line longer than the limit.
            if (rest + stored.size() > RecordLineLimit && stored.size() > end - start) {
                // Were the limit 100, with rest 95, an old text of 3 and a new one of 10, the text
                // would be cut to 5. With rest 99 it would still get 3, its old length, so the
                // line does not grow. A text no longer than the old one never comes here, even in
                // a line already over the limit.
                line.replace(start, end - start,
                             TextCutToRoom(stored, int(qMax(RecordLineLimit - rest, end - start))));
                ++cutLines;
            } else {
                line.replace(start, end - start, stored);
                if (boxCut) ++cutLines;
            }
        } else {
            RecordFieldArray fields = RecordLineSplit(line);
            if (!RecordFieldPutWithin(fields, field, value)) ++cutLines;
            line = RecordLineJoin(fields);
        }
        ++filled;
    };
    if (rows.empty()) {
        for (int i = 0; i < lines.size(); ++i) {
            fill(i);
            // Asked only after a row is finished, so stopping leaves no half-written line.
            if (stop && stop(filled)) break;
        }
    } else {
        for (int i : rows) {
            fill(i);
            if (stop && stop(filled)) break;
        }
    }
    if (cut) *cut = cutLines;
    return filled;
}

void mnuErsetzenFillFeld_Click() {
    if (ActiveFieldValid == 0) return;
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    const int field = ActiveFieldIndex;
    const QString caption = m.Bezeichnung1(field).text();
    // A single marked row does not count as a choice: the fill then covers all addresses.
    const bool onlySelected = liste.SelCount() > 1;

    QString question = QStringLiteral("Bitte legen Sie einen Text fest, welcher im~Feld »") + caption +
                       QStringLiteral("« aller ");
    if (onlySelected)
        question += QString::number(liste.SelCount()) +
                    QStringLiteral(" selektierter Adressen eingetragen werden soll?");
    else
        question += QString::number(liste.ListCount()) + QStringLiteral(" Adressen eingetragen werden soll?");
    question += QStringLiteral("~~Eine Eingabe von {Nichts} dient als spezieller Platzhalter zum Löschen der "
                               "Feldinhalte.");
    const QString answer = InputBox(MsgTextFormat(question), QStringLiteral("Füllen des Feldes ") + caption,
                                    IniRead(QString(), QString(), QStringLiteral("FillField")));
    // An empty answer ends the command with nothing changed, which is why the prompt offers
    // {Nichts} for emptying fields.
    if (answer.isEmpty()) return;
    // The answer is kept as typed, before expansion, so the next prompt offers the variables again
    // and not their present values.
    IniWrite(QString(), QString(), QStringLiteral("FillField"), answer);
    const QString value = VariablesExpand(answer);

    const int current = liste.ListIndex();
    // All marks are noted, not just those to be filled, because the list is emptied during the
    // fill and step 15 has to set them again.
    std::vector<char> marks(size_t(liste.ListCount()));
    std::vector<int> rows;
    for (int i = 0; i < liste.ListCount(); ++i) {
        marks[size_t(i)] = liste.Selected(i);
        if (onlySelected && marks[size_t(i)]) rows.push_back(i);
    }
    // Called while the list still holds the unfilled lines.
    AddressListUndo(0);
    const QString statusText = QStringLiteral("Fülle Inhalt von »") + caption + QStringLiteral("« mit »") +
                               value + QStringLiteral("« ...");

    StepRunner run(QStringLiteral("Felder füllen"), StepRunner::Mode::Quiet);
    WaitCursor wait;
    StatusBarPanels& bar = m.StatusBar();
    run.step(12, [&] {
        bar.panel(QStringLiteral("Status")).setText(statusText);
        bar.refresh();
        m.progressVisible(true);
    });
    // Clears an earlier key, so that an Esc pressed before the fill does not stop it.
    LastKeyAscii = 0;
    // Held in an optional so that it can end before the photo is shown again, not only when the
    // function returns.
    std::optional<FlagOn> photoOff(PhotoLoadingOff);

    const int total = onlySelected ? int(rows.size()) : liste.ListCount();
    int cut = 0;
    run.step(13, [&] {
        QStringList lines = liste.items();
        liste.setItems({});
        // Whatever stops the filling, the addresses go back into the list: an
        // empty list would be saved over the file.
        // Esc is seen without making the fill wait for the window once per address.
        Pacer pacer;
        try {
            FieldFillLines(
                lines, field, value, rows,
                [&](int filled) {
                    // The callback runs after each row, but the window gets its turn only when the
                    // pacer is due. The key is tested after letThrough, since that is where a
                    // waiting Esc can arrive.
                    if (!pacer.due()) return false;
                    // The product is taken in 64 bits because filled * 100 would overflow an int
                    // beyond about 21 million rows. 50 of 200 rows give 25.
                    if (total > 0) m.progress(int(qint64(filled) * 100 / total));
                    pacer.letThrough();
                    return LastKeyAscii == 27;
                },
                &cut);
        } catch (...) {
            liste.setItems(std::move(lines));
            throw;
        }
        liste.setItems(std::move(lines));
    });
    // Also set after Esc, as the rows filled up to then stay filled.
    DataModified = -1;

    run.step(15, [&] {
        for (int i = 0; i < liste.ListCount() && size_t(i) < marks.size(); ++i)
            if (marks[size_t(i)]) liste.setSelected(i, true);
        liste.setListIndex(current);
        // Comes after setListIndex, so that the former position is current again by then.
        Satz_Zerlegen();
    });
    photoOff.reset();
    run.step(16, [&] { m.photoShow(); });
    run.step(17, [&] {
        m.progressVisible(false);
        bar.panel(QStringLiteral("Status")).setText(QStringLiteral("Bereit"));
        bar.refresh();
    });
    // Said once after the whole run, however many rows were cut.
    if (cut > 0) AddressFullSay();
}
