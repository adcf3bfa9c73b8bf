#include "maintenance/AddressesTidy.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/TextHelpers.h"
#include "maintenance/JobFrame.h"
#include "platform/Clock.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

bool AustrianPostcodeNormalised(RecordFieldArray& f) {
    if (!f[FieldPostcode].left(2).toLower().startsWith(QStringLiteral("a-"))) return false;
    f[FieldCountry] = QStringLiteral("Österreich");
    f[FieldPostcode] =
        (QStringLiteral("00000") + CharsKeep(f[FieldPostcode], QStringLiteral("0123456789"))).right(5);
    return true;
}

void mnuVAufarbeitungBlanko_Click() {
    if (JobFrame::running()) return;
    RecordList& liste = addressWindow().Liste();
    {
        JobFrame job(QStringLiteral("Prüfe Adressen...."), true);
        const int count = liste.ListCount();
        int p = liste.ListIndex() + 1;
        if (p > count - 1) p = 0;
        job.setRunningText(QStringLiteral("Prüfe Adressen..."));
        for (int n = 1; n <= count; ++n) {
            RecordFieldArray f = RecordLineSplit(liste.List(p));
            if (AustrianPostcodeNormalised(f)) {
                liste.setList(p, RecordLineJoin(f));
                DataModified = -1;
                WaitSeconds(1);
            }
            if (++p > count - 1) p = 0;
            if (job.addressDone(n, count)) break;
        }
        job.finish();
    }
    DataModified = -1;
    addressWindow().status(QStringLiteral("Bereit"));
}

namespace {

bool takesFromAbove(int field) {
    // The index is the address's own: two addresses must never share one.
    return field != FieldRemarks && field != FieldIndex;
}

// The remarks of both, the older address's first, with `aboveRemarks` for
// those of the address above; the earlier created-on date stays.
void remarksJoin(RecordFieldArray& f, const RecordFieldArray& above, const QString& aboveRemarks) {
    const QString crlf = QStringLiteral("\r\n");
    const bool aboveOlder =
        IsDate(f[FieldCreated]) && IsDate(above[FieldCreated]) &&
        DateDiff(QStringLiteral("d"), CDate(f[FieldCreated]), CDate(above[FieldCreated])) < 0;
    if (aboveOlder) {
        f[FieldRemarks] = aboveRemarks + crlf + f[FieldRemarks];
        f[FieldCreated] = above[FieldCreated];
    } else {
        f[FieldRemarks] = f[FieldRemarks] + crlf + aboveRemarks;
    }
    f[FieldRemarks] = LineBreaksTrim(ReplaceAll(f[FieldRemarks], crlf + crlf, crlf), false);
}

} // namespace

RecordFieldArray FilledFromAbove(RecordFieldArray f, const RecordFieldArray& above) {
    for (int i = 0; i < FieldCount; ++i)
        if (takesFromAbove(i) && Trim(f[size_t(i)]).isEmpty()) f[size_t(i)] = above[size_t(i)];
    remarksJoin(f, above, above[FieldRemarks]);
    return f;
}

RecordFieldArray FilledFromAboveWithin(const RecordFieldArray& current, const RecordFieldArray& above,
                                       bool& cut) {
    cut = false;
    RecordFieldArray f = current;
    // Each empty box takes the value as it takes one typed: within its
    // length, and while the line has room besides the address's own remarks.
    for (int i = 0; i < FieldCount; ++i)
        if (takesFromAbove(i) && Trim(f[size_t(i)]).isEmpty() && f[size_t(i)] != above[size_t(i)])
            cut = !RecordFieldPutWithin(f, i, above[size_t(i)]) || cut;
    RecordFieldArray joined = f;
    remarksJoin(joined, above, above[FieldRemarks]);
    const int bound = RemarksBound(joined);
    if (joined[FieldRemarks].size() <= qMax(bound, int(f[FieldRemarks].size()))) return joined;
    // The address keeps its own remarks whole; those from above go in as
    // far as the line has room, with the line break between them.
    cut = true;
    joined = f;
    const int own = int(f[FieldRemarks].size());
    const int room = own == 0 ? bound : bound - own - 2;
    remarksJoin(joined, above, TextCutToRoom(above[FieldRemarks], room));
    return joined;
}

void mnuVFillUp_Click() {
    AddressWindow& w = addressWindow();
    const int current = w.Liste().ListIndex();
    // The first address has none above it, and without a current one there is nothing to fill.
    if (current < 1) return;
    RecordFieldArray boxes;
    for (int i = 0; i < FieldCount; ++i)
        boxes[size_t(i)] = w.Feld(i).Text();
    // The join dates the address today: its room is measured with that date.
    RecordFieldArray dated = boxes;
    dated[FieldChanged] = Format(today(), QStringLiteral("dd.mm.yyyy"));
    bool cut = false;
    RecordFieldArray filled = FilledFromAboveWithin(dated, RecordLineSplit(w.Liste().List(current - 1)), cut);
    filled[FieldChanged] = boxes[FieldChanged];
    for (int i = 0; i < FieldCount; ++i)
        if (filled[size_t(i)] != boxes[size_t(i)]) FieldBoxPut(i, filled[size_t(i)]);
    Satz_Zusammenfügen(0);
    if (cut) FieldBoxCutSay();
}
