#include "records/FieldBoxPut.h"

#include "platform/Sounds.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordDisplay.h"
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

int FieldBoxAllows(int field, int holds) {
    // A box that holds more already (a line read from a file) may keep it,
    // as typing over it never makes it longer.
    return qMax(FieldBoxLimit(field), holds);
}

QString FieldTextWithinBox(int field, const QString& old, const QString& text) {
    const int allowed = FieldBoxAllows(field, int(old.size()));
    return text.size() <= allowed ? text : TextCutToRoom(text, allowed);
}

bool RecordFieldAppendWithin(RecordFieldArray& fields, int field, const QString& added) {
    const int boxRoom = FieldBoxAllows(field, int(fields[field].size())) - int(fields[field].size());
    const QString kept = TextCutToRoom(added, qMin(RecordLineRoom(fields), boxRoom));
    fields[field] += kept;
    return kept.size() == added.size();
}

bool RecordFieldPutWithin(RecordFieldArray& fields, int field, const QString& value) {
    const int old = int(fields[field].size());
    const int allowed = qMin(qMax(RecordLineRoom(fields) + old, old), FieldBoxAllows(field, old));
    fields[field] = value.size() <= allowed ? value : TextCutToRoom(value, allowed);
    return fields[field].size() == value.size();
}

namespace {

// Set from the first "full" of a command until the window takes its next
// event: a command that meets the limit more than once sounds once.
bool g_fullSounded = false;
// Set while a cut of the running command waits to be said again.
bool g_cutSaid = false;

} // namespace

void AddressFullSay() {
    AddressWindow& w = addressWindow();
    w.StatusBar()
        .panel(QStringLiteral("Status"))
        .setText(QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
    w.StatusBar().refresh();
    if (g_fullSounded) return;
    g_fullSounded = true;
    sounds().play(QStringLiteral("#SystemHand"));
    QTimer::singleShot(0, qApp, [] { g_fullSounded = false; });
}

namespace {

// The cut is said now and once more when the command that put the text is
// done, as its join shows the record again with "Bereit".
void cutSay() {
    AddressFullSay();
    if (g_cutSaid) return;
    g_cutSaid = true;
    QTimer::singleShot(0, qApp, [] {
        g_cutSaid = false;
        addressWindow()
            .StatusBar()
            .panel(QStringLiteral("Status"))
            .setText(QStringLiteral("Maximale Länge einer Adresse ist erreicht !!!"));
    });
}

// What of `inserted`, put in place of `replaced` characters of box `index`,
// keeps the box within its length and the line within the limit; a box or a
// line already past it may keep its length.
QString fitting(int index, const QString& inserted, int replaced, bool& whole) {
    const int holds = int(addressWindow().Feld(index).Text().size());
    const int boxAllowed = FieldBoxAllows(index, holds) - (holds - replaced);
    const int allowed = qMin(qMax(RecordLineRoom(FieldBoxesFields()) + replaced, replaced), boxAllowed);
    whole = inserted.size() <= allowed;
    return whole ? inserted : TextCutToRoom(inserted, allowed);
}

} // namespace

void FieldBoxCutSay() {
    cutSay();
}

bool RecordFieldPut(RecordFieldArray& fields, int field, const QString& text) {
    // No box takes more than its length, as typing stops there.
    const QString old = fields[field];
    const QString boxed = FieldTextWithinBox(field, old, text);
    const bool whole = boxed.size() == text.size();
    // At the line limit only text added to the end is cut, as typing stops
    // there. A value put in place of another (a tidied phone number, a town
    // from the catalogue) goes in whole: a value cut short would be a wrong one.
    if (!boxed.startsWith(old)) {
        fields[field] = boxed;
        return whole;
    }
    return RecordFieldAppendWithin(fields, field, boxed.mid(old.size())) && whole;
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
    const QString put = fitting(index, text, box.SelLength(), whole);
    if (!put.isEmpty() || box.SelLength() > 0) {
        box.setSelText(put);
        FieldBoxesEdited = -1;
    }
    if (!whole) cutSay();
    return whole;
}

bool FieldBoxInsertJoined(int index, const QString& text) {
    const QString before = addressWindow().Feld(index).Text();
    const bool whole = FieldBoxPutSelText(index, text);
    // What adds nothing (a full line) changes nothing, so it dates nothing.
    if (addressWindow().Feld(index).Text() != before) Satz_Zusammenfügen(0);
    return whole;
}
