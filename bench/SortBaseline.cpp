#include "SortBaseline.h"

#include "records/AddressSort.h"

#include <algorithm>

namespace bench {

void plainSortOfSurnameKeys(benchmark::State& state, const QStringList& records) {
    QStringList keys;
    for (const QString& line : records)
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

} // namespace bench
