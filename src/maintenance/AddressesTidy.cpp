#include "maintenance/AddressesTidy.h"

#include "common/CharacterSets.h"
#include "common/MessageText.h"
#include "common/Programs.h"
#include "common/TextHelpers.h"
#include "maintenance/JobFrame.h"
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

RecordFieldArray FilledFromAbove(RecordFieldArray f, const RecordFieldArray& above) {
    for (int i = 0; i < FieldCount; ++i) {
        // The index is the address's own: two addresses must never share one.
        if (i == FieldRemarks || i == FieldIndex) continue;
        if (Trim(f[size_t(i)]).isEmpty()) f[size_t(i)] = above[size_t(i)];
    }
    const QString crlf = QStringLiteral("\r\n");
    const bool aboveOlder =
        IsDate(f[FieldCreated]) && IsDate(above[FieldCreated]) &&
        DateDiff(QStringLiteral("d"), CDate(f[FieldCreated]), CDate(above[FieldCreated])) < 0;
    if (aboveOlder) {
        f[FieldRemarks] = above[FieldRemarks] + crlf + f[FieldRemarks];
        f[FieldCreated] = above[FieldCreated];
    } else {
        f[FieldRemarks] = f[FieldRemarks] + crlf + above[FieldRemarks];
    }
    f[FieldRemarks] = LineBreaksTrim(ReplaceAll(f[FieldRemarks], crlf + crlf, crlf), false);
    return f;
}

void mnuVFillUp_Click() {
    AddressWindow& w = addressWindow();
    const int current = w.Liste().ListIndex();
    // The first address has none above it, and without a current one there is nothing to fill.
    if (current < 1) return;
    RecordFieldArray boxes;
    for (int i = 0; i < FieldCount; ++i)
        boxes[size_t(i)] = w.Feld(i).Text();
    RecordFieldArray filled = FilledFromAbove(boxes, RecordLineSplit(w.Liste().List(current - 1)));
    // Joined remarks longer than the record allows would be cut on the way
    // back: the address keeps its own, the others stay above.
    if (filled[FieldRemarks].size() > RemarksBound(filled)) filled[FieldRemarks] = boxes[FieldRemarks];
    for (int i = 0; i < FieldCount; ++i)
        if (filled[size_t(i)] != boxes[size_t(i)]) FieldBoxPut(i, filled[size_t(i)]);
    Satz_Zusammenfügen(0);
}
