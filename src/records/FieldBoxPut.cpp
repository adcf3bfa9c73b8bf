#include "records/FieldBoxPut.h"

#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

int RecordLineRoom(const RecordFieldArray& fields) {
    return RemarksBound(fields) - int(fields[FieldRemarks].size());
}

RecordFieldArray FieldBoxesFields() {
    AddressWindow& w = addressWindow();
    RecordFieldArray fields;
    for (int i = 0; i < FieldCount; ++i)
        fields[i] = w.Feld(i).Text();
    return fields;
}

QString TextCutToRoom(const QString& added, int room) {
    if (room <= 0) return {};
    QString t = added.left(room);
    // A line break is cut whole: half of one would be stored as a blank.
    if (t.size() < added.size() && t.endsWith(u'\r')) t.chop(1);
    return t;
}

bool RecordFieldAppendWithin(RecordFieldArray& fields, int field, const QString& added) {
    const QString kept = TextCutToRoom(added, RecordLineRoom(fields));
    fields[field] += kept;
    return kept.size() == added.size();
}

bool RecordFieldPutWithin(RecordFieldArray& fields, int field, const QString& value) {
    const int old = int(fields[field].size());
    const int allowed = qMax(RecordLineRoom(fields) + old, old);
    fields[field] = value.size() <= allowed ? value : TextCutToRoom(value, allowed);
    return fields[field].size() == value.size();
}

void AddressFullSay() {
    AddressWindow& w = addressWindow();
    w.StatusBar()
        .panel(QStringLiteral("Status"))
        .setText(QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
    w.StatusBar().refresh();
    sounds().play(QStringLiteral("#SystemHand"));
}

namespace {

// The cut is said now and once more when the command that put the text is
// done, as its join shows the record again with "Bereit".
void cutSay() {
    AddressFullSay();
    QTimer::singleShot(0, qApp, [] {
        addressWindow()
            .StatusBar()
            .panel(QStringLiteral("Status"))
            .setText(QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
    });
}

// What of `inserted`, put in place of `replaced` characters of a box, keeps
// the line within the limit; a line already past it may keep its length.
QString fitting(const QString& inserted, int replaced, bool& whole) {
    const int allowed = qMax(RecordLineRoom(FieldBoxesFields()) + replaced, replaced);
    whole = inserted.size() <= allowed;
    return whole ? inserted : TextCutToRoom(inserted, allowed);
}

} // namespace

bool RecordFieldPut(RecordFieldArray& fields, int field, const QString& text) {
    // Only text added to the end is cut, as typing stops there. A value put in
    // place of another (a tidied phone number, a town from the catalogue) goes
    // in whole: a value cut short would be a wrong one.
    const QString old = fields[field];
    if (!text.startsWith(old)) {
        fields[field] = text;
        return true;
    }
    return RecordFieldAppendWithin(fields, field, text.mid(old.size()));
}

bool FieldBoxPut(int index, const QString& text) {
    TextBox& box = addressWindow().Feld(index);
    const QString old = box.Text();
    RecordFieldArray fields = FieldBoxesFields();
    const bool whole = RecordFieldPut(fields, index, text);
    const QString& put = fields[index];
    if (put != old) {
        box.setText(put);
        FieldBoxesEdited = -1;
    }
    if (!whole) cutSay();
    return whole;
}

bool FieldBoxPutSelText(int index, const QString& text) {
    TextBox& box = addressWindow().Feld(index);
    bool whole = true;
    const QString put = fitting(text, box.SelLength(), whole);
    if (!put.isEmpty() || box.SelLength() > 0) {
        box.setSelText(put);
        FieldBoxesEdited = -1;
    }
    if (!whole) cutSay();
    return whole;
}
