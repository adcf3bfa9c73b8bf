#include "BenchTimes.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

namespace {

// A benchmark's time: its median where it ran in repetitions.
std::map<std::string, double>::const_iterator timeOf(const std::map<std::string, double>& times,
                                                     const std::string& name) {
    const auto median = times.find(name + "_median");
    return median != times.end() ? median : times.find(name);
}

double ratioOf(const std::map<std::string, double>& times, const std::string& measured,
               const std::string& baseline) {
    const auto b = timeOf(times, baseline);
    const auto m = timeOf(times, measured);
    if (b == times.end() || m == times.end() || b->second <= 0) return 0.0;
    return m->second / b->second;
}

struct Collect : benchmark::ConsoleReporter {
    Times times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            times.real[r.benchmark_name()] = r.GetAdjustedRealTime();
            times.cpu[r.benchmark_name()] = r.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

double Times::ratio(const std::string& measured, const std::string& baseline) const {
    return ratioOf(real, measured, baseline);
}

double Times::cpuRatio(const std::string& measured, const std::string& baseline) const {
    return ratioOf(cpu, measured, baseline);
}

double Times::realTime(const std::string& name) const {
    const auto t = timeOf(real, name);
    return t == real.end() ? 0.0 : t->second;
}

Times runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.times;
}

Times runBenchmarksByMedians(int argc, char** argv, int repetitions) {
    std::string repeat = "--benchmark_repetitions=" + std::to_string(repetitions);
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char mediansOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, {repeat.data(), interleaved, mediansOnly});
    int count = int(args.size());
    args.push_back(nullptr);
    return runBenchmarks(count, args.data());
}

} // namespace bench
