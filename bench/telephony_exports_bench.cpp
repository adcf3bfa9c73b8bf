// The call-monitor export of 32,000 generated addresses into a number file
// of 10,000 lines, against a plain loop that reads the file once, keeps its
// numbers in a set and appends the new lines. The ratio is printed after the
// table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "common/CharacterSets.h"
#include "env/Folders.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "records/RecordLine.h"
#include "telephony/phone_exports/CallMonitorExport.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unordered_set>

namespace {

// The list is built at the first call and kept. main calls this before the benchmarks start, so
// the cost of generating falls into neither timing.
const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

// The lines run from "0300000000;Vorhanden 0;0" in steps of 7 to "0300069993;Vorhanden 9999;0", so
// no number occurs twice. The first call comes while the timing is paused.
const QByteArray& numberFile() {
    static const QByteArray bytes = [] {
        QByteArray b;
        for (int i = 0; i < 10000; ++i)
            b += "0" + QByteArray::number(300000000 + i * 7) + ";Vorhanden " + QByteArray::number(i) +
                 ";0\r\n";
        return b;
    }();
    return bytes;
}

QString target(const char* name) {
    return DataFolder() + u'/' + QString::fromLatin1(name);
}

void BM_ReadOnceAppendPlain(benchmark::State& state) {
    const QString path = target("baseline.dat");
    for (auto _ : state) {
        // The last round left its appended lines in the file. Without this rewrite, a second round
        // would find the numbers present and have nothing to add. The same holds for the other
        // benchmark.
        state.PauseTiming();
        textfile::writeAll(path, cp1252::decode(numberFile()));
        state.ResumeTiming();
        const QByteArray old = textfile::readBytes(path);
        std::unordered_set<std::string> present;
        // Splitting at LF leaves the CR on each piece, which does no harm because just the part
        // before the semicolon is kept. The empty piece behind the last line end has no semicolon
        // and drops out.
        for (const QByteArray& line : old.split('\n')) {
            const qsizetype semicolon = line.indexOf(';');
            if (semicolon >= 0) present.insert(line.left(semicolon).toStdString());
        }
        QByteArray out = old;
        for (const QString& record : records()) {
            const RecordFieldArray f = RecordLineSplit(record);
            for (int field : {7, 24, 12, 25, 13, 8}) {
                const QString number = CharsKeep(f[size_t(field)], QStringLiteral("0123456789"));
                // insert().second is false for a number from the file as well as for one added by
                // an earlier field or record, so a number shared by two addresses is written once.
                if (number.isEmpty() || !present.insert(number.toStdString()).second) continue;
                out += cp1252::encode(number + u';' + f[1] + u' ' + f[2] + QStringLiteral(" [Bench];0")) +
                       "\r\n";
            }
        }
        textfile::writeAll(path, cp1252::decode(out));
    }
}

void BM_CallMonitorExport(benchmark::State& state) {
    const QString path = target("cpnumber.dat");
    for (auto _ : state) {
        state.PauseTiming();
        textfile::writeAll(path, cp1252::decode(numberFile()));
        state.ResumeTiming();
        const QByteArray old = textfile::readBytes(path);
        // The numbers must be taken from the old bytes before the new lines are made, since they
        // decide which lines are new. Reading, decoding and writing back are timed here as in the
        // plain loop.
        QSet<QString> present = CallMonitorNumbersPresent(textfile::splitLines(cp1252::decode(old)));
        const QStringList added = CallMonitorNewLines(records(), QStringLiteral("Bench"), present);
        textfile::writeAll(path, cp1252::decode(CallMonitorAppended(old, added)));
    }
}

BENCHMARK(BM_ReadOnceAppendPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CallMonitorExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    records();
    const bench::Times t = bench::runBenchmarks(argc, argv);
    // The two names must be those of the functions registered with BENCHMARK, because the times
    // are looked up by name.
    std::printf("call-monitor export / read once and append: %.2fx (goal at most 2x)\n",
                t.ratio("BM_CallMonitorExport", "BM_ReadOnceAppendPlain"));
    std::printf("the same in CPU time: %.2fx\n",
                t.cpuRatio("BM_CallMonitorExport", "BM_ReadOnceAppendPlain"));
    return 0;
}
