// An address file of three records, the middle one with a field of 10 MB
// (NUL bytes, or text), through the main window as a user meets it: opened
// (Daten_Öffnen), the window shown and painted, the long record shown in the
// field boxes and painted, a search for a text no address holds, the next
// record, and the end of work on the file (what was typed taken over, saved
// when changed, the file released). Against a plain baseline: the file read,
// decoded and split into lines. The file must come out byte for byte as it
// went in; the ratio and the time (goal: within 2 s) are printed after the
// table.
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "mainwindow/Main.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "records/AddressFile.h"
#include "records/AddressNavigation.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/RecordsState.h"
#include "search/QuickSearch.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr qsizetype kFieldBytes = 10 * 1024 * 1024;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray recordBytes(const QByteArray& surname, const QByteArray& index, const QByteArray& remarks) {
    QByteArrayList fields(36);
    fields[0] = "Kunde";
    fields[1] = surname;
    fields[5] = "Ulm";
    fields[11] = remarks;
    fields[23] = index;
    return fields.join('\t') + '\t';
}

// The file with the long field of `filler` bytes in the middle record.
QString longFieldFile(const char* name, char filler) {
    const QString path = folder().filePath(QString::fromLatin1(name));
    QByteArray longField(kFieldBytes, filler);
    if (filler != '\0')
        for (qsizetype i = 11; i < longField.size(); i += 12)
            longField[i] = ' ';
    const QByteArray bytes = "..Lange Felder\r\n" + recordBytes("Anfang", "1", "kurz") + "\r\n" +
                             recordBytes("Lang", "2", longField) + "\r\n" + recordBytes("Ende", "3", "") +
                             "\r\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

const QString& nulFile() {
    static const QString path = longFieldFile("Nullbytes.dat", '\0');
    return path;
}

const QString& textFile() {
    static const QString path = longFieldFile("Text.dat", 'x');
    return path;
}

void BM_ReadDecodeSplit(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        const QStringList lines = textfile::splitLines(cp1252::decode(readBytes(path)));
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_OpenShowSearchClose(benchmark::State& state, const QString& path) {
    const QByteArray before = readBytes(path);
    Main& main = Main::instance();
    for (auto _ : state) {
        DataFilePath = path;
        Daten_Öffnen();
        main.show();
        benchmark::DoNotOptimize(main.grab().size());
        main.Liste().setListIndex(1);
        benchmark::DoNotOptimize(main.grab().size());
        QuickSearchBox& box = main.searchBox();
        box.setText(QStringLiteral("keinTrefferXyz"));
        AddressTextSearch(box);
        Blättern(1, 0);
        benchmark::DoNotOptimize(main.grab().size());
        FieldBoxesTakeOver();
        if (DataModified != 0) DataFileSave();
        Daten_Schließen();
        main.hide();
        state.PauseTiming();
        if (readBytes(path) != before) state.SkipWithError("the file was changed");
        box.setText(QString());
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(BM_ReadDecodeSplit, nul, nulFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenShowSearchClose, nul, nulFile())->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_ReadDecodeSplit, text, textFile())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenShowSearchClose, text, textFile())->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    // The window opens on the offscreen platform with folders of its own.
    const bench::WidgetRun run(argc, argv);
    ProgramIniPath = run.home() + QStringLiteral("/Verzalen.ini");
    nulFile();
    textFile();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    for (const char* kind : {"nul", "text"}) {
        const std::string measured = std::string("BM_OpenShowSearchClose/") + kind + "/iterations:2";
        const std::string baseline = std::string("BM_ReadDecodeSplit/") + kind;
        std::printf("a 10 MB field of %s: open, show, search, close / read, decode, split: %.2fx elapsed, "
                    "%.2fx processor time\n",
                    kind[0] == 'n' ? "NUL bytes" : "text", t.ratio(measured, baseline),
                    t.cpuRatio(measured, baseline));
        std::printf("a 10 MB field of %s: open, show, search, close: %.0f ms (goal at most 2000 ms)\n",
                    kind[0] == 'n' ? "NUL bytes" : "text", t.realTime(measured));
    }
    return 0;
}
