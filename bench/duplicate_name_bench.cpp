// The duplicate-name scan over 32,000 generated records of which only the last
// holds the name, against a plain case-insensitive QString::contains loop over
// the same lines. The ratio is printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "common/SoundsKeys.h"
#include "fields/DuplicateNames.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QStringList& records() {
    // Generated at the first call and then shared, so both loops read the same lines. Only columns
    // 1 and 2 of the last record are replaced, which puts the hit at index 31,999 and makes a scan
    // from the front pass over the whole list.
    static const QStringList r = [] {
        QStringList lines = bench::generateRecords(32000);
        QStringList last = lines.back().split(u'\t');
        last[1] = QStringLiteral("Überzwerch");
        last[2] = QStringLiteral("Jördis");
        lines.back() = last.join(u'\t');
        return lines;
    }();
    return r;
}

const QString& key() {
    // The case differs from the record on purpose of the comparison: "ÜBERZWERCH" against
    // "Überzwerch", "jördis" against "Jördis". A scan that folds only ASCII letters would miss the
    // umlauts.
    static const QString k = DuplicateNameKey(QStringLiteral("ÜBERZWERCH"), QStringLiteral("jördis"));
    return k;
}

void BM_PlainContainsLoop(benchmark::State& state) {
    for (auto _ : state) {
        int found = -1;
        const QStringList& lines = records();
        for (int i = 0; i < int(lines.size()); ++i)
            if (lines[i].contains(key(), Qt::CaseInsensitive)) {
                found = i;
                break;
            }
        benchmark::DoNotOptimize(found);
    }
}

void BM_DuplicateNameFind(benchmark::State& state) {
    for (auto _ : state) {
        const int found = DuplicateNameFind(records(), key(), 0, -1, IsShiftDown);
        // A scan that stops early or misses the name would look fast, so a result other than the
        // last index marks the benchmark as failed and its time doesn't count.
        if (found != int(records().size()) - 1) state.SkipWithError("the last record was not found");
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(BM_PlainContainsLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateNameFind)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    // Called for its side effect: the records are generated here and not inside the first timed
    // iteration.
    records();
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("duplicate-name scan / plain case-insensitive contains loop: %.2fx (goal at most 1.5x)\n",
                t.ratio("BM_DuplicateNameFind", "BM_PlainContainsLoop"));
    std::printf("the same in CPU time: %.2fx\n", t.cpuRatio("BM_DuplicateNameFind", "BM_PlainContainsLoop"));
    return 0;
}
