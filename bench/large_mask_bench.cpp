// The program end's transfer files (TransferFilesWrite) for an address whose
// mask "Anschrift.msk" is 5 MB of placeholders, nested ones among them
// ("{{Nachname}}", "{Ort {PLZ}}"), against a plain baseline: the mask read,
// and a text of its size written whole into the transfer INI's place. Goal:
// within 2 s, and a fill that grows with the mask, not with its square; the
// ratio and the time are printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "BenchWindow.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/TextBox.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "templates/MaskApply.h"
#include "templates/TransferFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qsizetype kMaskBytes = 5 * 1024 * 1024;

const QString kMaskLine = QStringLiteral("{Anrede3} {{Nachname}}, {Vorname} {Name}\r\n"
                                         "{Straße} - {Ort {PLZ}} {Land}^t{Telefon} {~Zusatz}\r\n");

QString maskPath() {
    return DataFolder() + QStringLiteral("/Anschrift.msk");
}

QString iniPath() {
    return DataFolder() + QStringLiteral("/Adresse.ini");
}

void BM_ReadMaskWriteItsSize(benchmark::State& state) {
    const QString out = DataFolder() + QStringLiteral("/Ebenso.ini");
    for (auto _ : state) {
        const QString text = MaskTextRead(maskPath());
        QFile f(out);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(cp1252::encode(QStringLiteral("[ZuletztBez]\r\nAnschrift=") + text + QStringLiteral("\r\n")));
        f.close();
        benchmark::DoNotOptimize(text.size());
    }
}

void BM_TransferFilesWrite(benchmark::State& state) {
    for (auto _ : state) {
        TransferFilesWrite();
        state.PauseTiming();
        // The address through the mask went into the transfer INI.
        if (QFileInfo(iniPath()).size() < kMaskBytes / 2) {
            state.SkipWithError("the mask was not filled");
            break;
        }
        // Each run as the program end finds it: no transfer INI yet.
        QFile::remove(iniPath());
        state.ResumeTiming();
    }
}

BENCHMARK(BM_ReadMaskWriteItsSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransferFilesWrite)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    QString mask;
    mask.reserve(kMaskBytes + kMaskLine.size());
    while (mask.size() < kMaskBytes)
        mask += kMaskLine;
    QFile file(maskPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(cp1252::encode(mask)) < 0) return 1;
    file.close();
    IniWrite(QString(), QString(), QStringLiteral("Adr_IniSpeichern_In"), iniPath());
    const QStringList records = bench::generateRecords(1);
    addressWindowSet(&bench::standInWindow());
    bench::standInLoad(records, 0);
    const RecordFieldArray fields = RecordLineSplit(records.first());
    for (int i = 0; i < FieldCount; ++i)
        bench::standInWindow().Feld(i).setText(fields[size_t(i)]);

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("transfer files with a 5 MB mask / read the mask, write its size: %.2fx\n",
                t.ratio("BM_TransferFilesWrite/iterations:2", "BM_ReadMaskWriteItsSize"));
    std::printf("transfer files with a 5 MB mask: %.0f ms (goal at most 2000 ms)\n",
                t.realTime("BM_TransferFilesWrite/iterations:2"));
    return 0;
}
