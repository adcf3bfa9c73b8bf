#include "records/SortCommand.h"

#include "common/WaitCursor.h"
#include "platform/StatusBarPanels.h"
#include "platform/StepRunner.h"
#include "records/AddressNavigation.h"
#include "records/AddressSort.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"

namespace {} // namespace

void mnuSort_Click(int index) {
    const std::optional<SortCriterion> criterion = SortCriterionFromIndex(index);
    if (!criterion) return;
    AddressWindow& m = addressWindow();
    RecordList& liste = m.Liste();
    WaitCursor wait;
    StepRunner run(QStringLiteral("Es ist ein Fehler beim Sortieren nach #") + QString::number(index) +
                   QStringLiteral(" aufgetreten."));

    DataModified = -1;
    run.step(4, [&] {
        addressWindow().status(QStringLiteral("Sortiere Adressen..."));
        m.progress(0);
        m.progressVisible(true);
    });
    // The current record is followed through the sort instead of searched
    // for afterwards.
    int current = -1;
    run.step(5, [&] { current = liste.ListIndex(); });
    run.step(7, [&] {
        // Taken out of the list first, so that no line is copied on the way.
        QStringList lines = liste.items();
        liste.setItems({});
        try {
            lines = SortRecordLines(std::move(lines), *criterion, &current);
        } catch (...) {
            liste.setItems(std::move(lines));
            throw;
        }
        m.progress(50);
        liste.setItems(std::move(lines));
        m.progress(100);
    });
    run.step(11, [] { AddressSelect(-1, false); });
    run.step(12, [&] {
        // The list's click shows the record.
        if (current >= 0) AddressSelect(current, false);
    });
    run.step(13, [&] {
        addressWindow().status(QStringLiteral("Bereit"));
        m.progressVisible(false);
    });
}
