// 10,000 IniRead calls on a 1,000-key file against one full parse of it (what
// every read cost without the cache); the ratio is printed after the table.
// Goal: the 10,000 cached reads cost less than 5 parses. The file system is
// asked about the file once a second, not at each read: 10,000 bare stats of
// it are measured too, to show what a read that asked would cost at least.
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kKeys = 1000;
constexpr int kReads = 10000;

QString g_file;

void writeSample(const QString& path) {
    QByteArray bytes;
    for (int s = 0; s < 10; ++s) {
        bytes += "[Abschnitt" + QByteArray::number(s) + "]\r\n";
        for (int k = 0; k < kKeys / 10; ++k)
            bytes += "Schluessel" + QByteArray::number(s * 100 + k) + "=Ein Wert mit etwas Text " +
                     QByteArray::number(k * 7919) + "\r\n";
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

QString keyOf(int i) {
    return QStringLiteral("schluessel%1").arg((i * 37) % kKeys);
}
QString sectionOf(int i) {
    return QStringLiteral("Abschnitt%1").arg(((i * 37) % kKeys) / 100);
}

void BM_FullParse(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            inifile::readFresh(g_file, QStringLiteral("Abschnitt5"), QStringLiteral("Schluessel550")));
}

void BM_CachedReads10000(benchmark::State& state) {
    QStringList keys, sections;
    for (int i = 0; i < kReads; ++i) {
        keys << keyOf(i);
        sections << sectionOf(i);
    }
    IniRead(g_file, sections[0], keys[0]);
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i)
            benchmark::DoNotOptimize(IniRead(g_file, sections[i], keys[i]));
    }
}

void BM_Stat10000(benchmark::State& state) {
    const QByteArray native = QFile::encodeName(g_file);
    struct stat st;
    for (auto _ : state) {
        for (int i = 0; i < kReads; ++i)
            benchmark::DoNotOptimize(::stat(native.constData(), &st));
    }
}

BENCHMARK(BM_FullParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CachedReads10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stat10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    g_file = run.home() + QStringLiteral("/Gross.ini");
    writeSample(g_file);
    QThread::msleep(50); // a file this fresh is parsed again at its next check

    const bench::Times t = bench::runBenchmarksByMedians(argc, argv);
    const std::string reads = "BM_CachedReads10000", parse = "BM_FullParse", stats = "BM_Stat10000";
    std::printf("10,000 cached reads / one full parse: %.2f (goal: below 5)\n", t.ratio(reads, parse));
    // On a loaded machine the wall clock mostly measures waiting.
    std::printf("the same in CPU time: %.2f\n", t.cpuRatio(reads, parse));
    std::printf("10,000 bare stats of the file / one full parse: %.2f (CPU time: %.2f)\n",
                t.ratio(stats, parse), t.cpuRatio(stats, parse));
    return 0;
}
