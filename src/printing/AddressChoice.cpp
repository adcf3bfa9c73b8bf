/*
 * Sets the selection of a list by one of the choice modes and words the German texts that count
 * it. AddressChoiceRun writes each item in one pass, asking AddressFilterPasses about its text or
 * the callback about its index, and a second pass finds the item to make current. The text
 * functions work on counts handed in and touch no list.
 */
#include "printing/AddressChoice.h"

#include "common/ListControl.h"
#include "platform/VbRuntime.h"
#include "records/RecordLine.h"

namespace {

// The user-marker field: who an address is for.
constexpr int kUserField = 9;

} // namespace

bool AddressFilterPasses(const QString& recordLine, const QString& nameFilter, const QString& textFilter) {
    const QString name = nameFilter.trimmed();
    if (!name.isEmpty()) {
        // The index needs a split of at least ten fields; with an empty name filter the line isn't
        // split at all.
        if (!RecordLineSplit(recordLine)[kUserField].contains(name, Qt::CaseSensitive)) return false;
    }
    const QString text = textFilter.toLower().trimmed();
    return text.isEmpty() || recordLine.toLower().contains(text);
}

int AddressChoiceRun(ListControl& list, int mode, const QString& nameFilter, const QString& textFilter,
                     const std::function<bool(int)>& mainSelected, const std::function<void(int)>& progress) {
    const int count = list.ListCount();
    for (int i = 0; i < count; ++i) {
        // Five items report 0, 25, 50, 75 and 100. A single item would divide by zero, hence the
        // test of count.
        if (count > 1 && progress) progress(100 * i / (count - 1));
        bool on = false;
        switch (mode) {
        case ChooseAll:
            on = true;
            break;
        case ChooseFiltered:
            on = AddressFilterPasses(list.List(i), nameFilter, textFilter);
            break;
        case ChooseMainSelection:
            on = mainSelected && mainSelected(i);
            break;
        // ChooseNone and unknown modes end here with `on` still false, so they clear the list.
        default:
            break;
        }
        list.setSelected(i, on);
    }
    if (count == 0) return -1;
    for (int i = 0; i < count; ++i)
        if (list.Selected(i)) return i;
    return 0;
}

QString ChosenCountCaption(int chosen, int total) {
    return QString::number(chosen) + QStringLiteral(" von ") + QString::number(total) +
           QStringLiteral(" Adressen sind zum Drucken ausgewählt");
}

QString LabelCountText(int chosen) {
    return Format(double(chosen), QStringLiteral("#,##0")) + QStringLiteral(" Etikett") +
           (chosen == 1 ? QString() : QStringLiteral("en")) + QStringLiteral(" drucken");
}

QString MainSelectionCaption(int selected) {
    if (selected <= 1) return QStringLiteral("Keine Adressen selektiert");
    return QStringLiteral("Selektion von ") + Format(double(selected), QStringLiteral("#,##0")) +
           QStringLiteral(" Adressen als Auswahl übernehmen");
}
