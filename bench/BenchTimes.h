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
    // A benchmark run in repetitions counts with its median.
    double ratio(const std::string& measured, const std::string& baseline) const;
    double cpuRatio(const std::string& measured, const std::string& baseline) const;
    // A benchmark's elapsed time in its unit (its median where it ran in
    // repetitions); 0 when it did not run.
    double realTime(const std::string& name) const;
};

Times runBenchmarks(int& argc, char** argv);
// The same in repetitions of random order, each compared by its median: a
// ratio of two single runs a second apart mostly measures how the load on
// the machine changed meanwhile. Flags given on the command line come later
// and win.
Times runBenchmarksByMedians(int argc, char** argv, int repetitions = 5);

} // namespace bench
