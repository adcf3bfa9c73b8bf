// A four-line mask filled for each of 32,000 generated records as a run over
// the marked addresses fills it (the list print and the print to a file
// through a mask, the label run): the mask looked for, read and its clean-up
// setting taken once for the run, against the address engine alone on the
// same text read once; and, for comparison, MaskApply looking the mask up at
// every call as a single address does. The ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "templates/AddressPlaceholders.h"
#include "templates/MaskApply.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kMask = QStringLiteral("{Anrede3}\r\n{Vorname} {Nachname}\r\n{Straße}\r\n{PLZ} {Ort} ,\r\n");

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

void BM_AddressEngineOnTextReadOnce(benchmark::State& state) {
    const QString text = MaskTextRead(MaskFileFind(QStringLiteral("Anschrift")));
    for (auto _ : state) {
        qsizetype size = 0;
        for (const QString& record : records())
            size += AddressPlaceholdersExpand(text, record).size();
        benchmark::DoNotOptimize(size);
    }
}

void BM_MaskTakenOncePerRun(benchmark::State& state) {
    for (auto _ : state) {
        const MaskFill fill(QStringLiteral("Anschrift"));
        qsizetype size = 0;
        for (const QString& record : records())
            size += fill(record).size();
        benchmark::DoNotOptimize(size);
    }
}

void BM_MaskApplyEachCall(benchmark::State& state) {
    for (auto _ : state) {
        qsizetype size = 0;
        for (const QString& record : records())
            size += MaskApply(QStringLiteral("Anschrift"), record).size();
        benchmark::DoNotOptimize(size);
    }
}

BENCHMARK(BM_AddressEngineOnTextReadOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskTakenOncePerRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskApplyEachCall)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    FoldersEnsure();
    QDir().mkpath(DataFolder());
    QFile mask(DataFolder() + QStringLiteral("/Anschrift.msk"));
    if (!mask.open(QIODevice::WriteOnly) || mask.write(cp1252::encode(kMask)) < 0) return 1;
    mask.close();
    IniWrite(DataFolder() + QStringLiteral("/Masken.Ini"), QStringLiteral("MaskenFormatieren"),
             QStringLiteral("Anschrift"), QStringLiteral("1"));
    // The program folder is the current one, as the file dialogs leave it.
    QDir().mkpath(ProgramFolder());
    QDir::setCurrent(ProgramFolder());
    records();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("a run's fill of a four-line mask / the address engine on the text read once: %.2fx (goal "
                "at most 1.5x)\n",
                t.ratio("BM_MaskTakenOncePerRun", "BM_AddressEngineOnTextReadOnce"));
    std::printf("the same in CPU time: %.2fx\n",
                t.cpuRatio("BM_MaskTakenOncePerRun", "BM_AddressEngineOnTextReadOnce"));
    std::printf("MaskApply at every call / the address engine on the text read once: %.2fx (a single "
                "address's; no goal)\n",
                t.ratio("BM_MaskApplyEachCall", "BM_AddressEngineOnTextReadOnce"));
    return 0;
}
