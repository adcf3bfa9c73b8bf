#include "records/NewAddressBatch.h"

#include "platform/Clock.h"
#include "platform/Keys.h"
#include "platform/TextBox.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressFields.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FileSettings.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

NewAddressBatch::NewAddressBatch() {
    AddressWindow& m = addressWindow();
    m_room = qMax(0, AddressListLimit - m.Liste().ListCount());
    m_today = Format(today(), QStringLiteral("dd.mm.yyyy"));
    // The command fills only the boxes the user can edit; which those are
    // and whether Shift is held does not change during the batch.
    const bool defaults = ShiftKey();
    for (int i = 0; i < FieldCount; ++i) {
        const TextBox& box = m.Feld(i);
        if (!defaults || box.Locked() || !box.isVisibleTo(m.widget())) continue;
        m_template[size_t(i)] =
            FileSettingRead(QStringLiteral("Vorgabe_") + Format(double(i), QStringLiteral("00")));
    }
    m_template[FieldCreated] = m_today;
    m_template[FieldChanged] = m_today;
}

NewAddressBatch::~NewAddressBatch() {
    if (!m_finished) finish();
}

bool NewAddressBatch::room() const {
    return count() < m_room;
}

RecordFieldArray NewAddressBatch::fresh() {
    if (m_lines.isEmpty()) AddressListUndo(0);
    RecordFieldArray fields = m_template;
    fields[FieldIndex] = QString::number(m_indexes.next(1));
    // The command joins the boxes and shows the line again: what the import
    // writes over is the split of that line.
    return RecordLineSplit(RecordLineJoin(fields));
}

void NewAddressBatch::add(RecordFieldArray fields, int dateMode) {
    if (dateMode == 0) fields[FieldChanged] = m_today;
    m_lines << RecordLineJoin(fields);
}

NewAddressBatch::Result NewAddressBatch::finish() {
    Result result;
    if (m_finished) return result;
    m_finished = true;
    result.added = count();
    try {
        m_indexes.store();
    } catch (const VbError& e) {
        result.indexFailure = QString::number(e.number()) + u' ' + e.description();
    }
    if (m_lines.isEmpty()) return result;
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    QStringList items = liste.items();
    items += m_lines;
    m_lines.clear();
    liste.setItems(std::move(items));
    DataModified = -1;
    AddressSelect(liste.ListCount() - 1, false);
    Satz_Zerlegen();
    // The remarks box takes what the other fields leave, as after a join.
    const int bound = RemarksBound(RecordLineSplit(liste.List(liste.ListCount() - 1)));
    w.Feld(FieldRemarks).setMaxLength(bound > 0 ? bound : TextBox::NoMoreInput);
    w.Feld(FieldFirstName).setFocus();
    return result;
}

int NewAddressBatch::addEach(int count, int dateMode, const QString& title, const Import& steps) {
    if (count < 1) return 0;
    Result result;
    std::optional<QString> failure;
    bool full = false;
    {
        NewAddressBatch batch;
        try {
            for (int n = 1; n <= count; ++n) {
                if (!batch.room()) {
                    full = true;
                    break;
                }
                RecordFieldArray fields = batch.fresh();
                steps.fill(n, fields);
                batch.add(std::move(fields), dateMode);
                if (steps.afterEach && steps.afterEach(n)) break;
            }
        } catch (const VbError& e) {
            // The index counter could not be read or locked: the addresses
            // made so far stay, no further one is made without an index.
            failure = QString::number(e.number()) + u' ' + e.description();
        }
        result = batch.finish();
    }
    if (steps.finished) steps.finished();
    if (!failure) failure = result.indexFailure;
    if (failure) AddressIndexFailureSay(result.added, *failure, title);
    if (full) AddressListFullSay();
    return result.added;
}
