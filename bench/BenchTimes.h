#pragma once
// Runs the registered benchmarks with the usual console table and keeps each
// one's adjusted times, so a program can print its measured-against-baseline
// ratios after the table.
#include <map>
#include <string>

namespace bench {

struct Times {
    std::map<std::string, double> real;
    std::map<std::string, double> cpu;
    // measured / baseline in elapsed (or processor) time; 0 without a baseline.
    double ratio(const std::string& measured, const std::string& baseline) const;
    double cpuRatio(const std::string& measured, const std::string& baseline) const;
};

Times runBenchmarks(int& argc, char** argv);

} // namespace bench
