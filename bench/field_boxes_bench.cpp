// On 32,000 generated records: the search box's word search for two words
// that only the last record holds, against a plain case-insensitive substring
// scan; the category choice list (collect, sort, remove duplicates) against
// std::sort and std::unique of the same texts; 36 field exits with their undo
// snapshots against one deep copy of the lines. The ratios are printed after
// the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "common/ListHelpers.h"
#include "env/Folders.h"
#include "fields/FieldBoxEvents.h"
#include "fields/FieldChoiceLists.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "search/QuickSearch.h"
#include "services/Auswahl.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const QStringList& records() {
    // Columns 1 and 5 of the last record get the two words that both searches look for. They stand
    // in different columns, so the words have to be found separately and not as one phrase.
    static const QStringList r = [] {
        QStringList lines = bench::generateRecords(32000);
        QStringList last = lines.last().split(u'\t');
        last[1] = QStringLiteral("Zyxwerth");
        last[5] = QStringLiteral("Quaxlingen");
        lines.last() = last.join(u'\t');
        return lines;
    }();
    return r;
}

void BM_SubstringScan(benchmark::State& state) {
    for (auto _ : state) {
        int hit = -1;
        // There is no break at a hit: both this scan and the word search go through all records
        // and keep the last index that matched. The second word is looked for only in lines that
        // hold the first.
        for (int i = 0; i < records().size(); ++i) {
            const QString& line = records()[i];
            if (line.contains(QStringLiteral("zyxwerth"), Qt::CaseInsensitive) &&
                line.contains(QStringLiteral("quaxlingen"), Qt::CaseInsensitive))
                hit = i;
        }
        benchmark::DoNotOptimize(hit);
    }
}

void BM_WordSearch(benchmark::State& state) {
    for (auto _ : state) {
        // The matcher is built once per iteration and used for all 32,000 records, so the
        // preparation of the patterns is part of the measured time.
        const SearchRecordMatcher matcher(SearchWordPatterns(QStringLiteral("zyxwerth quaxlingen"), false),
                                          false);
        int hit = -1;
        for (int i = 0; i < records().size(); ++i)
            if (matcher.matches(records()[i])) hit = i;
        benchmark::DoNotOptimize(hit);
    }
}

void BM_SortUnique(benchmark::State& state) {
    for (auto _ : state) {
        QStringList values;
        for (const QString& line : records())
            values << line.section(u'\t', 0, 0).trimmed();
        // std::unique removes only equal neighbours, so the sort has to come first. The comparison
        // is by character code, not by the rules of a language.
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        benchmark::DoNotOptimize(values.size());
    }
}

void BM_CategoryChoiceList(benchmark::State& state) {
    ListControl& list = auswahl().Liste();
    for (auto _ : state) {
        ChoiceListFieldValuesAdd(0);
        ListSortedDuplicatesRemove(list);
        benchmark::DoNotOptimize(list.ListCount());
        // The list belongs to the window and outlives the iteration. Without Clear the next round
        // would add its values to those still there and sort an ever longer list.
        list.Clear();
    }
}

void BM_DeepCopy(benchmark::State& state) {
    for (auto _ : state) {
        QStringList copy;
        copy.reserve(records().size());
        // Copying the QString itself would only share its data and raise a reference count.
        // Building it from pointer and length forces a new buffer with the characters for every
        // line.
        for (const QString& line : records())
            copy << QString(line.constData(), line.size());
        benchmark::DoNotOptimize(copy.size());
    }
}

void BM_FieldExits36(benchmark::State& state) {
    for (auto _ : state) {
        // The index is the only argument; the record that the fields belong to comes from the
        // window, which main has filled.
        for (int i = 0; i < 36; ++i)
            Feld_LostFocus(i);
        benchmark::DoNotOptimize(addressWindow().Liste().ListCount());
    }
}

BENCHMARK(BM_SubstringScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortUnique)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoryChoiceList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeepCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldExits36)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The pick list and the field boxes are widgets.
    const bench::WidgetRun run(argc, argv);
    // The category list and the field exits get no records passed in, so the window's list must
    // hold the same lines as records() before they run. Row 0 is selected to give the field exits
    // a current record.
    RecordList& liste = addressWindow().Liste();
    liste.setItems(records());
    liste.setListIndex(0);

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("word search for two words in the last record / substring scan: %.2fx (goal at most 3x)\n",
                t.ratio("BM_WordSearch", "BM_SubstringScan"));
    std::printf("category choice list / std::sort + std::unique: %.2fx (goal at most 3x)\n",
                t.ratio("BM_CategoryChoiceList", "BM_SortUnique"));
    // Here the numerator is all 36 exits together. A ratio below 1 means they cost less than
    // copying the lines once, which leaves no room for a full copy at each exit.
    std::printf(
        "36 field exits with their undo snapshots / one deep copy of the lines: %.2fx (goal below 1x)\n",
        t.ratio("BM_FieldExits36", "BM_DeepCopy"));
    return 0;
}
