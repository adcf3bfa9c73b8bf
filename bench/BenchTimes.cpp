#include "BenchTimes.h"

#include <benchmark/benchmark.h>

namespace bench {

namespace {

double ratioOf(const std::map<std::string, double>& times, const std::string& measured,
               const std::string& baseline) {
    const auto b = times.find(baseline);
    const auto m = times.find(measured);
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

Times runBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.times;
}

} // namespace bench
