#include "exchange/ListImportRun.h"

#include "platform/Clock.h"
#include "platform/StepRunner.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressIndex.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

#include <cmath>

namespace {

// Hands out the indexes of one reservation in order, as one call per line
// would have; after a failed reservation, or once the counter started again
// at 1, each record asks for its own.
class IndexReservation {
public:
    void reserve(int count) {
        if (count < 1) return;
        const qint32 last = AddressIndexNext(count);
        if (last - count + 1 >= 1) {
            m_next = last - count + 1;
            m_last = last;
        } else {
            m_next = m_last = last; // the counter wrapped: this one, then one by one
        }
    }
    qint32 next() {
        if (m_next > 0 && m_next <= m_last) return m_next++;
        return AddressIndexNext(1);
    }

private:
    qint32 m_next = 0;
    qint32 m_last = -1;
};

} // namespace

ListImportRunResult ListImportAppend(const QStringList& lines, const ListImportOptions& options,
                                     const ListImportTargets& targets, RecordList& liste,
                                     const std::function<void(int line, int percent)>& lineDone) {
    ListImportRunResult result;
    const int room = qMax(0, AddressListLimit - liste.ListCount());
    const int taken = qMin(room, int(lines.size()));
    result.leftOut = int(lines.size()) - taken;

    const QString todayText = Format(today(), QStringLiteral("dd.mm.yyyy"));
    // A first pass counts the lines without an index of their own, so that
    // one reservation takes the run's indexes; the records themselves are
    // made in the second, one at a time.
    int needIndex = 0;
    for (int i = 0; i < taken; ++i)
        if (ListImportNeedsIndex(ListImportIndexValue(ListImportColumns(lines[i], options), targets)))
            ++needIndex;

    StepRunner run(QStringLiteral("Es ist ein Fehler beim Import aufgetreten."));
    IndexReservation indexes;
    run.step(1, [&] { indexes.reserve(needIndex); });
    const int k = taken - 1;
    for (int i = 0; i < taken && !run.left(); ++i) {
        RecordFieldArray fields = ListImportFields(ListImportColumns(lines[i], options), targets, todayText);
        if (ListImportNeedsIndex(fields[FieldIndex]))
            run.step(2, [&] { fields[FieldIndex] = QString::number(indexes.next()); });
        if (run.left()) break;
        run.step(3, [&] {
            // The record-line rules: a value never adds a field or a line.
            fields[FieldRemarks] = fields[FieldRemarks].left(RemarksBound(fields));
            liste.AddItem(RecordLineJoin(fields));
            ++result.appended;
            DataModified = -1;
        });
        if (lineDone) lineDone(i, k > 0 ? int(std::lround(i * 100.0 / k)) : -1);
    }
    result.cancelled = run.left();
    return result;
}

QString ListImportLeftOutText(int leftOut) {
    if (leftOut <= 0) return {};
    return Format(double(leftOut), QStringLiteral("#,##0")) +
           QStringLiteral(
               " Zeilen wurden nicht importiert: Die Adressliste fasst höchstens 32.000 Adressen.");
}
