// Decoding and encoding a 10 MB Windows-1252 text against a plain memcpy of
// the same bytes; the ratio is printed as a counter.
#include "AddressGenerator.h"
#include "BenchTimes.h"
#include "platform/Codec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const QByteArray& sample() {
    static const QByteArray bytes = [] {
        QByteArray b;
        const QStringList records = bench::generateRecords(32000);
        for (const auto& r : records)
            b += cp1252::encode(r) + "\r\n";
        while (b.size() < 10 * 1024 * 1024)
            b += b.left(10 * 1024 * 1024 - b.size());
        return b;
    }();
    return bytes;
}

void BM_Memcpy(benchmark::State& state) {
    const QByteArray& in = sample();
    std::vector<char> out(in.size());
    for (auto _ : state) {
        std::memcpy(out.data(), in.constData(), in.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Decode(benchmark::State& state) {
    const QByteArray& in = sample();
    for (auto _ : state)
        benchmark::DoNotOptimize(cp1252::decode(in));
    state.SetBytesProcessed(state.iterations() * in.size());
}

void BM_Encode(benchmark::State& state) {
    const QString text = cp1252::decode(sample());
    for (auto _ : state)
        benchmark::DoNotOptimize(cp1252::encode(text));
    state.SetBytesProcessed(state.iterations() * sample().size());
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

} // namespace

// Prints decode/encode time as a multiple of memcpy after the table.
int main(int argc, char** argv) {
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("decode / memcpy: %.1fx\n", t.ratio("BM_Decode", "BM_Memcpy"));
    std::printf("encode / memcpy: %.1fx\n", t.ratio("BM_Encode", "BM_Memcpy"));
    return 0;
}
