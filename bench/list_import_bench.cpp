// The list import of a generated 32,000-line semicolon file into an empty
// list (no window, so no repaints), against reading the same file, splitting
// each line and appending the joined record lines. The run's indexes come
// from one reservation. The ratio is printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "exchange/ListImportRun.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

QString listFile;

void BM_ReadSplitAppend(benchmark::State& state) {
    for (auto _ : state) {
        RecordList liste;
        const QStringList lines =
            textfile::readAll(listFile).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const QStringList columns = line.split(u';');
            RecordFieldArray fields;
            for (int i = 0; i < FieldCount && i < columns.size(); ++i)
                fields[i] = columns[i];
            liste.AddItem(RecordLineJoin(fields));
        }
        benchmark::DoNotOptimize(liste.ListCount());
    }
}

void BM_ListImport(benchmark::State& state) {
    ListImportOptions options;
    options.separator = QStringLiteral(";");
    for (auto _ : state) {
        RecordList liste;
        const ListImportRunResult result = ListImportAppend(ListImportLines(textfile::readAll(listFile)),
                                                            options, ListImportTargetsReset(), liste);
        if (result.appended != 32000) state.SkipWithError("not every line was imported");
        benchmark::DoNotOptimize(liste.ListCount());
    }
}

BENCHMARK(BM_ReadSplitAppend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListImport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    FoldersEnsure();
    QDir().mkpath(DataFolder());
    ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
    // The generated records as semicolon lines, the index left for the import.
    QString text;
    for (const QString& record : bench::generateRecords(32000)) {
        QStringList fields = record.split(u'\t').mid(0, 24);
        fields[23].clear();
        text += fields.join(u';') + QStringLiteral("\r\n");
    }
    listFile = DataFolder() + QStringLiteral("/liste.txt");
    QFile file(listFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(cp1252::encode(text)) < 0) return 1;
    file.close();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("list import of 32,000 lines / read, split and append: %.2fx (goal at most 3x)\n",
                t.ratio("BM_ListImport", "BM_ReadSplitAppend"));
    std::printf("the same in CPU time: %.2fx\n", t.cpuRatio("BM_ListImport", "BM_ReadSplitAppend"));
    return 0;
}
