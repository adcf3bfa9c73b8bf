// The address file on 32,000 generated records (about 10 MB), each against a
// baseline, printed as ratios after the table:
// - opening into the record list against reading, decoding and splitting;
// - saving with the read-back check against encoding, writing and reading back
//   once, and against the same with the one sync to the disk a save needs;
// - AddressFindLike for a pattern only the last record matches against a plain
//   case-insensitive substring scan;
// - the search box's search for a text no address holds, in the window,
//   against the same plain scan (the time a user waits for "nicht gefunden");
// - and the whole Daten_Öffnen in the main window, in milliseconds.
// Each of medians of three runs.
// The save writes through the disk (fsync), so its elapsed time depends on
// the machine's load; the processor-time ratio is printed beside it.
#include "AddressGenerator.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "mainwindow/Main.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "records/AddressFile.h"
#include "records/AddressFileFormat.h"
#include "records/AddressNavigation.h"
#include "records/RecordList.h"
#include "search/QuickSearch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kRecords = 32000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

const QString& filePath() {
    static const QString path =
        bench::writeAddressFile(folder().filePath(QStringLiteral("Adressen.dat")), kRecords);
    return path;
}

QByteArray readBytes(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_ReadDecodeSplit(benchmark::State& state) {
    for (auto _ : state) {
        const QStringList lines = textfile::splitLines(cp1252::decode(readBytes(filePath())));
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_OpenIntoRecordList(benchmark::State& state) {
    RecordList liste;
    for (auto _ : state) {
        liste.Clear(); // as opening does first
        AddressFileContent content =
            AddressFileParse(cp1252::decode(readBytes(filePath())), QStringLiteral("Adressen"));
        liste.setItems(std::move(content.records));
        benchmark::DoNotOptimize(liste.ListCount());
    }
}

const QStringList& records() {
    static const QStringList r = AddressFileParse(cp1252::decode(readBytes(filePath())), QString()).records;
    return r;
}

// The plain save: encode, write, (sync,) read back once.
void encodeWriteReadBack(bool sync) {
    const QString path = folder().filePath(QStringLiteral("baseline.dat"));
    QString text = QStringLiteral("..Adressen\r\n");
    for (const QString& l : records())
        text += l + QStringLiteral("\r\n");
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(cp1252::encode(text));
    f.flush();
    if (sync) ::fsync(f.handle());
    f.close();
    benchmark::DoNotOptimize(readBytes(path).size());
}

void BM_EncodeWriteReadBack(benchmark::State& state) {
    for (auto _ : state)
        encodeWriteReadBack(false);
}

// The same with the one sync to the disk that any save which must survive a
// power cut needs before it may replace the old file.
void BM_EncodeWriteSyncReadBack(benchmark::State& state) {
    for (auto _ : state)
        encodeWriteReadBack(true);
}

void BM_SaveWithReadBack(benchmark::State& state) {
    const QString path = folder().filePath(QStringLiteral("saved.dat"));
    for (auto _ : state) {
        QStringList lines = records();
        const AddressFileWriteResult r = AddressFileWrite(path, QStringLiteral("..Adressen"), lines);
        if (r.comparison != 0) state.SkipWithError("comparison failed");
    }
}

void fillMainList() {
    Main::instance().Liste().setItems(records());
    Main::instance().Liste().setListIndex(-1);
}

void BM_PlainSubstringScan(benchmark::State& state) {
    fillMainList();
    const QString needle = QStringLiteral("zzletzterzz");
    for (auto _ : state) {
        int hit = -1;
        const QStringList& items = Main::instance().Liste().items();
        for (int i = 0; i < items.size(); ++i)
            if (items[i].contains(needle, Qt::CaseInsensitive)) hit = i;
        benchmark::DoNotOptimize(hit);
    }
}

void BM_AddressFindLike(benchmark::State& state) {
    fillMainList();
    for (auto _ : state)
        benchmark::DoNotOptimize(AddressFindLike(QStringLiteral("zzLetzterzz"), true));
}

void BM_SearchBoxNoHit(benchmark::State& state) {
    fillMainList();
    QuickSearchBox& box = Main::instance().searchBox();
    box.setText(QStringLiteral("keinTrefferXyz"));
    for (auto _ : state)
        AddressTextSearch(box);
}

void BM_DatenOeffnenInTheWindow(benchmark::State& state) {
    for (auto _ : state) {
        DataFilePath = filePath();
        Daten_Öffnen();
        benchmark::DoNotOptimize(Main::instance().Liste().ListCount());
    }
}

BENCHMARK(BM_ReadDecodeSplit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenIntoRecordList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeWriteReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeWriteSyncReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveWithReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSubstringScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressFindLike)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchBoxNoHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DatenOeffnenInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // The window opens on the offscreen platform with folders of its own.
    const QString base = folder().path();
    for (const char* sub : {"config", "data"})
        QDir().mkpath(base + u'/' + QLatin1String(sub));
    setenv("XDG_CONFIG_HOME", qPrintable(base + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(base + QStringLiteral("/data")), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    FoldersEnsure();
    ProgramIniPath = base + QStringLiteral("/Verzalen.ini");

    // The last record alone holds the pattern.
    QStringList lines = textfile::splitLines(cp1252::decode(readBytes(filePath())));
    lines.last().insert(0, QStringLiteral("ZZletzterZZ "));
    textfile::writeLines(filePath(), lines);

    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    auto ratio = [&](const char* what, const char* measured, const char* baseline, double goal) {
        std::printf("%s: %.2fx elapsed, %.2fx processor time (goal at most %.1fx)\n", what,
                    t.ratio(measured, baseline), t.cpuRatio(measured, baseline), goal);
    };
    ratio("open into the record list / read, decode, split", "BM_OpenIntoRecordList", "BM_ReadDecodeSplit",
          1.5);
    ratio("save with read-back / encode, write, read back", "BM_SaveWithReadBack", "BM_EncodeWriteReadBack",
          1.5);
    ratio("save with read-back / encode, write, sync, read back", "BM_SaveWithReadBack",
          "BM_EncodeWriteSyncReadBack", 1.5);
    ratio("AddressFindLike / plain substring scan", "BM_AddressFindLike", "BM_PlainSubstringScan", 3.0);
    ratio("search box without a hit / plain substring scan", "BM_SearchBoxNoHit", "BM_PlainSubstringScan",
          2.5);
    std::printf("search box without a hit in the window: %.0f ms elapsed (goal under 50 ms)\n",
                t.realTime("BM_SearchBoxNoHit"));
    std::printf("Daten_Öffnen of %d records in the window: %.0f ms elapsed (goal under 1000 ms)\n", kRecords,
                t.realTime("BM_DatenOeffnenInTheWindow/iterations:3"));
    return 0;
}
