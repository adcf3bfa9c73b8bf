// The log viewer on a 200,000-line log: loading through a two-word filter
// against reading, decoding and splitting the file; deleting 5,000 marked
// entries (the rewrite alone) against copying the file once.
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "platform/Codec.h"
#include "platform/SafeFile.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "services/LogLoad.h"
#include "services/LogPrune.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace {

constexpr int kLines = 200000;

struct LogFixture {
    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    QStringList marked;
    // The log as made, written once: a reset gives the log's name to it again
    // (a hard link) instead of writing the file anew, so that no run pays for
    // the disk writing out the reset before it. A deletion puts a new file in
    // the log's place and leaves this one as it is.
    QString pristine;
    LogFixture() {
        path = dir.path() + QStringLiteral("/Verzalen.use");
        const char* const words[] = {"Umschlag gedruckt", "Dokument erstellt", "Newsletter versenden",
                                     "Anruf"};
        const char* const towns[] = {"Köln", "Berlin", "München", "Hamburg", "Bonn"};
        QDateTime at(QDate(2020, 1, 1), QTime(8, 0));
        for (int i = 0; i < kLines; ++i) {
            const QString line = Format(at.addSecs(qint64(i) * 97), QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
                                 QStringLiteral("  ") + QString::fromUtf8(words[i % 4]) +
                                 QStringLiteral(": Kunde ") + QString::number(i) + QStringLiteral(" / ") +
                                 QString::fromUtf8(towns[i % 5]);
            bytes += cp1252::encode(line) + "\r\n";
            if (i % 40 == 7) marked << line;
        }
        pristine = dir.path() + QStringLiteral("/pristine.use");
        QFile f(pristine);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
    void reset() const {
        QFile::remove(path);
        ::link(QFile::encodeName(pristine).constData(), QFile::encodeName(path).constData());
    }
};

const LogFixture& fixture() {
    static const LogFixture f;
    return f;
}

void BM_ReadDecodeSplit(benchmark::State& state) {
    const LogFixture& f = fixture();
    f.reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(textfile::readLines(f.path));
}

void BM_LoadTwoWords(benchmark::State& state) {
    const LogFixture& f = fixture();
    f.reset();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            LogLoad(f.dir.path(), QStringLiteral("Verzalen.use"), QStringLiteral("köln umschlag")));
}

void BM_CopyOnce(benchmark::State& state) {
    const LogFixture& f = fixture();
    f.reset();
    const QString copy = f.dir.path() + QStringLiteral("/copy.use");
    for (auto _ : state) {
        QFile::remove(copy);
        benchmark::DoNotOptimize(QFile::copy(f.path, copy));
    }
}

// The same copy made safe as the rewrite is: synced before it is in place.
void BM_CopyOnceSynced(benchmark::State& state) {
    const LogFixture& f = fixture();
    f.reset();
    const QString copy = f.dir.path() + QStringLiteral("/copy.use");
    for (auto _ : state) {
        QFile in(f.path);
        in.open(QIODevice::ReadOnly);
        SafeFile out(copy);
        out.open();
        out.write(in.readAll());
        benchmark::DoNotOptimize(out.commit());
    }
}

void BM_Delete5000(benchmark::State& state) {
    const LogFixture& f = fixture();
    LogPruneRun run;
    run.folder = f.dir.path();
    run.fileNames = {QStringLiteral("Verzalen.use")};
    run.tempFolder = f.dir.path();
    run.marked = QSet<QString>(f.marked.begin(), f.marked.end());
    for (auto _ : state) {
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LogEntriesDelete(run));
    }
}

BENCHMARK(BM_ReadDecodeSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTwoWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyOnceSynced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::Run setUp(argc, argv);
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("load with two words / read, decode, split: %.2fx (at most 2x)\n",
                t.ratio("BM_LoadTwoWords", "BM_ReadDecodeSplit"));
    std::printf("delete 5,000 entries / copy once: %.2fx (at most 2x)\n",
                t.ratio("BM_Delete5000", "BM_CopyOnce"));
    return 0;
}
