// The conversion of a generated Bundesbank file of 16,000 lines (3,500 bank
// codes with their branches) into an empty bank catalogue, against writing
// the finished catalogue once. Beyond the baseline, the conversion reads the
// 2.6 MB input, writes and syncs "Kontenprüfung.txt" as well and takes the
// catalogue's lock. The ratios of the medians are printed after the table:
// in elapsed time, where the disk's syncs count, and in processor time.
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "banking/BankCodeConversion.h"
#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString inputPath() {
    return DataFolder() + QStringLiteral("/blz_bench_pc.txt");
}
QString cataloguePath() {
    return DataFolder() + QStringLiteral("/Kataloge/Blz-D.txt");
}

QStringList finishedCatalogue;

void generate() {
    QStringList lines;
    finishedCatalogue = {QStringLiteral("[BLZ]")};
    const int codes = 3500;
    for (int i = 0; i < codes; ++i) {
        const QString code = QString::number(10000000 + i * 2713);
        const QString name = QStringLiteral("Sparkasse Beispielstadt-%1").arg(i);
        // 16,000 lines in all: each bank with three or four branches.
        const int branches = i < 16000 - 4 * codes ? 4 : 3;
        for (int b = 0; b <= branches; ++b)
            lines << (code + (b == 0 ? u'1' : u'2') +
                      (name + QStringLiteral(" Filiale %1").arg(b)).leftJustified(58))
                             .leftJustified(150) +
                         QStringLiteral("09") + QStringLiteral("000000000");
        finishedCatalogue << code + QStringLiteral("=Spk Beispielstadt %1 Filiale 0").arg(i);
    }
    lines = lines.mid(0, 16000);
    textfile::writeLines(inputPath(), lines);
}

void BM_CatalogueWrittenOnce(benchmark::State& state) {
    for (auto _ : state)
        textfile::writeLines(cataloguePath(), finishedCatalogue);
}

void BM_BankCodeConversion(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(cataloguePath());
        QFile::remove(DataFolder() + QStringLiteral("/Kontenprüfung.txt"));
        state.ResumeTiming();
        const QString failure = BankCodesConvert(inputPath());
        if (!failure.isEmpty()) state.SkipWithError(failure.toUtf8().constData());
    }
}

BENCHMARK(BM_CatalogueWrittenOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BankCodeConversion)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    FoldersEnsure();
    QDir().mkpath(DataFolder() + QStringLiteral("/Kataloge"));
    CatalogCountry = QStringLiteral("D-");
    generate();
    const bench::Times t = bench::runBenchmarksByMedians(argc, argv);
    std::printf(
        "bank-code conversion into an empty catalogue / the catalogue written once: %.2fx (goal at most "
        "3x)\n",
        t.ratio("BM_BankCodeConversion", "BM_CatalogueWrittenOnce"));
    std::printf("the same in processor time: %.2fx\n",
                t.cpuRatio("BM_BankCodeConversion", "BM_CatalogueWrittenOnce"));
    return 0;
}
