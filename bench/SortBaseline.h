#pragma once
// The baseline the sort benchmarks measure against: std::sort of the surname
// key texts, built once beforehand, on a fresh copy per iteration.
#include <QStringList>

#include <benchmark/benchmark.h>

namespace bench {

void plainSortOfSurnameKeys(benchmark::State& state, const QStringList& records);

} // namespace bench
