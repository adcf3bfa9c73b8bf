// Sorting 32,000 generated records by surname against std::sort of the same
// key texts with a plain compare; the ratio is printed after the table.
#include "AddressGenerator.h"
#include "records/AddressSort.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

void BM_PlainSortOfKeyTexts(benchmark::State& state) {
    QStringList keys;
    for (const QString& line : records())
        keys << SortKeyLine(line, {1, SortKeyKind::Text});
    for (auto _ : state) {
        state.PauseTiming();
        QStringList copy = keys;
        copy.detach();
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end());
        benchmark::DoNotOptimize(copy.data());
    }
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
    benchmark::Initialize(&argc, argv);
    struct Collect : benchmark::ConsoleReporter {
        std::map<std::string, double> times;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const auto& r : runs)
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double base = reporter.times["BM_PlainSortOfKeyTexts"];
    if (base > 0)
        std::printf("sort by surname / plain std::sort: %.2fx (goal at most 2x)\n",
                    reporter.times["BM_SortBySurname"] / base);
    benchmark::Shutdown();
    return 0;
}
