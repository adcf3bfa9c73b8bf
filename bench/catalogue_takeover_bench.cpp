// Two whole-file jobs of the back office on 32,000 generated addresses, each
// against its plain baseline: the town take-over (8,000 postcodes into an
// empty catalogue) against splitting the lines and writing the finished
// catalogue once, and merging 300 duplicate pairs against building every
// comparison key once and deleting the same 300 addresses through the delete
// command. The ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "BenchWindow.h"
#include "env/DisplayValues.h"
#include "maintenance/AddressMerge.h"
#include "maintenance/CatalogTakeOver.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "records/AddressCommands.h"
#include "records/AddressNavigation.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "services/CatalogFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int kCount = 32000;
constexpr int kPostcodes = 8000;
constexpr int kPairs = 300;

// Four addresses per postcode; every fourth postcode has a second town.
const QStringList& townRecords() {
    static const QStringList r = [] {
        QStringList l = bench::generateRecords(kCount);
        for (int i = 0; i < kCount; ++i) {
            RecordFieldArray f = RecordLineSplit(l[i]);
            const int p = i % kPostcodes;
            f[4] = QString::number(10000 + p);
            f[5] = (p % 4 == 0 && i >= 2 * kPostcodes) ? QStringLiteral("Nebenort %1").arg(p)
                                                       : QStringLiteral("Ort %1").arg(p);
            f[6].clear();
            l[i] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

// Distinct addresses, then 300 of them copied later in the list with an
// older created-on date.
const QStringList& mergeRecords() {
    static const QStringList r = [] {
        QStringList l = bench::generateRecords(kCount);
        for (int i = 0; i < kCount; ++i) {
            RecordFieldArray f = RecordLineSplit(l[i]);
            f[1] = QStringLiteral("Name%1").arg(i);
            f[15] = QStringLiteral("01.06.2020");
            l[i] = RecordLineJoin(f);
        }
        for (int k = 0; k < kPairs; ++k) {
            const int from = 100 + k * 100;
            RecordFieldArray f = RecordLineSplit(l[from]);
            f[15] = QStringLiteral("01.01.2019");
            f[11] = QStringLiteral("Kopie");
            l[from + 50] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

QString townCatalogue() {
    return CatalogFolder() + QStringLiteral("/Plz_Ort-D.txt");
}

void BM_SplitAndWriteCatalogueOnce(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(townCatalogue());
        state.ResumeTiming();
        QHash<QString, QString> towns;
        QStringList keys;
        for (const QString& line : townRecords()) {
            const RecordFieldArray f = RecordLineSplit(line);
            QString& known = towns[f[4]];
            if (known.isEmpty()) keys << f[4];
            if (!known.contains(f[5], Qt::CaseInsensitive))
                known = known.isEmpty() ? f[5] : f[5] + u';' + known;
        }
        QStringList lines = {QStringLiteral("[PLZ]")};
        for (const QString& key : keys)
            lines << key + u'=' + towns.value(key);
        CatalogFolderEnsure();
        textfile::writeLines(townCatalogue(), lines);
    }
}

void BM_TownTakeOver(benchmark::State& state) {
    bench::standInLoad(townRecords(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(townCatalogue());
        state.ResumeTiming();
        mnuUebernahmePlzOrt_Click();
    }
    state.counters["bytes"] = double(QFileInfo(townCatalogue()).size());
}

// The survivors of the merge's scan: the later copies, older by their dates.
std::vector<int> copiesToDelete() {
    std::vector<int> out;
    for (int k = 0; k < kPairs; ++k)
        out.push_back(100 + k * 100 + 50);
    return out;
}

void BM_KeysOnceAndDeleteThrough(benchmark::State& state) {
    const std::vector<int> gone = copiesToDelete();
    for (auto _ : state) {
        state.PauseTiming();
        bench::standInLoad(mergeRecords(), 0);
        state.ResumeTiming();
        QHash<QString, int> keys;
        for (int i = 0; i < kCount; ++i)
            keys.insert(MergeKey(RecordLineSplit(bench::standInWindow().Liste().List(i))), i);
        benchmark::DoNotOptimize(keys.size());
        // The originals at from go; the list shortens before each later one.
        for (int k = 0; k < kPairs; ++k) {
            AddressSelect(gone[size_t(k)] - 50 - k, false);
            DeleteWithoutQuestion = -1;
            mnuAdrLöschen_Click();
        }
    }
}

void BM_MergeDuplicates(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::standInLoad(mergeRecords(), 0);
        state.ResumeTiming();
        mnuZusammenfuehren_Click();
    }
    state.counters["left"] = bench::standInWindow().Liste().ListCount();
}

BENCHMARK(BM_SplitAndWriteCatalogueOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TownTakeOver)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeysOnceAndDeleteThrough)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeDuplicates)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    setDialogs(std::make_unique<bench::AnsweringDialogs>([](int) { return vbOK; }));
    addressWindowSet(&bench::standInWindow());
    CatalogCountry = QStringLiteral("D-");
    townRecords();
    mergeRecords();
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("PLZ-Ortsnamen-Übernahme / split and write the catalogue once: %.2fx (goal at most 5x)\n",
                t.ratio("BM_TownTakeOver", "BM_SplitAndWriteCatalogueOnce"));
    std::printf("Adressen zusammenführen / keys once and the same deletions: %.2fx (goal at most 2x)\n",
                t.ratio("BM_MergeDuplicates", "BM_KeysOnceAndDeleteThrough"));
    addressWindowSet(nullptr);
    return 0;
}
