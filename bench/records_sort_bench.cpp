// Sorting 32,000 generated records by surname against std::sort of the same
// key texts with a plain compare; the ratio is printed after the table.
#include "AddressGenerator.h"
#include "BenchTimes.h"
#include "SortBaseline.h"
#include "records/AddressSort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

namespace {

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

void BM_PlainSortOfKeyTexts(benchmark::State& state) {
    bench::plainSortOfSurnameKeys(state, records());
}

void BM_SortBySurname(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QStringList copy = records();
        copy.detach();
        state.ResumeTiming();
        benchmark::DoNotOptimize(SortRecordLines(std::move(copy), {1, SortKeyKind::Text}));
    }
}

BENCHMARK(BM_PlainSortOfKeyTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySurname)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("sort by surname / plain std::sort: %.2fx (goal at most 2x)\n",
                t.ratio("BM_SortBySurname", "BM_PlainSortOfKeyTexts"));
    return 0;
}
