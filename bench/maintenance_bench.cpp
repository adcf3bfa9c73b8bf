// The whole-file jobs of data maintenance on 32,000 generated addresses, each
// against its plain baseline: the duplicate search against building the
// comparison texts alone, trimming and re-indexing against a loop that
// changes every line, the IBAN conversion against building the IBANs alone,
// and a synchronisation of two files against reading both and writing each
// once. The ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "BenchWindow.h"
#include "banking/PaymentFormat.h"
#include "maintenance/AddressesRework.h"
#include "maintenance/DuplicateSearch.h"
#include "maintenance/IbanConversion.h"
#include "maintenance/SyncRun.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "records/AddressFile.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The synchronisation data is cut to fit this count: it takes one line in each block of 32, and
// 32000 / 32 gives exactly the 1,000 missing and 1,000 changed addresses. A smaller count yields
// fewer of both.
constexpr int kCount = 32000;

// 2 % of the addresses are copies of an earlier one with other dates and index.
const QStringList& records() {
    // Built at the first call and shared by every later one, so all benchmarks that start from
    // these lines see the same addresses.
    static const QStringList r = [] {
        QStringList l = bench::generateRecords(kCount);
        for (int i = 50; i < kCount; i += 50) {
            RecordFieldArray f = RecordLineSplit(l[i - 37]);
            // Each copy gets an index of its own, from 900050 to 931950, so copies differ from
            // each other in this field too.
            f[23] = QString::number(900000 + i);
            f[16] = QStringLiteral("01.01.2020");
            l[i] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

// Blanks around a few fields of every third address.
const QStringList& untrimmed() {
    static const QStringList r = [] {
        // The list shares its data with records() until the first write, which detaches it; the
        // shared addresses stay without the added blanks.
        QStringList l = records();
        for (int i = 0; i < l.size(); i += 3) {
            RecordFieldArray f = RecordLineSplit(l[i]);
            f[1] = u' ' + f[1] + u' ';
            f[5] += u' ';
            l[i] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

// Old German bank data in every address.
const QStringList& bankData() {
    static const QStringList r = [] {
        QStringList l = records();
        for (int i = 0; i < l.size(); ++i) {
            RecordFieldArray f = RecordLineSplit(l[i]);
            f[4] = QStringLiteral("D-12345");
            f[6].clear();
            // A different number in each address, 100000 to 131999, so no two lines lead to the
            // same input for the IBAN.
            f[17] = QString::number(100000 + i);
            f[18] = QStringLiteral("37040044");
            l[i] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

void BM_CompareTextsAlone(benchmark::State& state) {
    for (auto _ : state) {
        QStringList texts;
        texts.reserve(kCount);
        // The level 2 here has to stay equal to the one passed to mnuChkDoppeltes_Click below, or
        // the ratio compares different work.
        for (const QString& line : records())
            texts.append(DuplicateCompareText(line, 2));
        benchmark::DoNotOptimize(texts.data());
    }
}

void BM_DuplicateSearchLevel2(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Loaded again before each run, outside the measured time, so that every search starts
        // from the same list and not from what the previous one left.
        bench::standInLoad(records(), 100);
        state.ResumeTiming();
        mnuChkDoppeltes_Click(2);
    }
    // Read once after the loop, so it shows the selection left by the last run as an extra column
    // of the table.
    state.counters["selected"] = bench::standInWindow().Liste().SelCount();
}

void BM_PlainTrimLoop(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = untrimmed();
        // The assignment above only shares the list. Detaching here puts the copying of the list
        // into the paused part; otherwise the first non-const access in the loop below would do it
        // while the clock runs.
        lines.detach();
        state.ResumeTiming();
        for (QString& line : lines) {
            QStringList f = line.split(u'\t');
            for (QString& field : f)
                field = field.trimmed();
            line = f.join(u'\t');
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_AddressesTrim(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // A list trimmed by the run before would leave nothing to change, so the untrimmed lines
        // are put back each time.
        bench::standInLoad(untrimmed(), 100);
        state.ResumeTiming();
        AddressesTrim();
    }
}

void BM_PlainIndexLoop(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = records();
        lines.detach();
        state.ResumeTiming();
        int next = 1;
        for (QString& line : lines) {
            QStringList f = line.split(u'\t');
            // Needs at least 24 tab-separated fields in the line; the split list is not extended
            // by an index access.
            f[23] = QString::number(next++);
            line = f.join(u'\t');
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_AddressesReindex(benchmark::State& state) {
    // Made when the function is first entered, ahead of the loop, and therefore never part of a
    // measured run.
    static const QStringList withoutIndex = [] {
        QStringList l = records();
        for (QString& line : l) {
            RecordFieldArray f = RecordLineSplit(line);
            f[23].clear();
            line = RecordLineJoin(f);
        }
        return l;
    }();
    for (auto _ : state) {
        state.PauseTiming();
        bench::standInLoad(withoutIndex, 100);
        state.ResumeTiming();
        AddressesReindex();
    }
}

void BM_IbansAlone(benchmark::State& state) {
    for (auto _ : state) {
        QStringList ibans;
        for (const QString& line : bankData()) {
            const RecordFieldArray f = RecordLineSplit(line);
            // Field 18 goes in before field 17, the reverse of their order in the record.
            ibans << IbanBuild(QStringLiteral("D"), f[18], f[17], 8, 10);
        }
        benchmark::DoNotOptimize(ibans.data());
    }
}

void BM_IbanConversionAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::standInLoad(bankData(), 100);
        // Every run begins without the log file, so none has to deal with entries from the run
        // before.
        QFile::remove(IbanLogPath());
        state.ResumeTiming();
        IbanConversionRun();
    }
}

// File A with every address, B without 1,000 of them and with 1,000 others
// changed later than in A.
struct SyncFiles {
    QString a;
    QString b;
    QStringList linesA;
    QStringList linesB;
};

const SyncFiles& syncFiles() {
    static const SyncFiles s = [] {
        SyncFiles f;
        QDir().mkpath(QDir::tempPath() + QStringLiteral("/sync-a"));
        QDir().mkpath(QDir::tempPath() + QStringLiteral("/sync-b"));
        f.a = QDir::tempPath() + QStringLiteral("/sync-a/A.dat");
        f.b = QDir::tempPath() + QStringLiteral("/sync-b/B.dat");
        f.linesA = bench::generateRecords(kCount, 3);
        for (int i = 0; i < kCount; ++i) {
            if (i % 32 == 5 && i / 32 < 1000) continue; // missing in B
            QString line = f.linesA[i];
            // Remainder 17 never meets remainder 5, so the changed addresses and the missing ones
            // are separate sets of 1,000.
            if (i % 32 == 17 && i / 32 < 1000) {
                RecordFieldArray r = RecordLineSplit(line);
                r[16] = QStringLiteral("01.06.2026");
                r[11] = QStringLiteral("geändert");
                line = RecordLineJoin(r);
            }
            f.linesB << line;
        }
        return f;
    }();
    return s;
}

void writeSyncFiles() {
    const SyncFiles& f = syncFiles();
    // Working copies, because the fixture is const and has to supply the same lines for each
    // rewrite.
    QStringList a = f.linesA;
    QStringList b = f.linesB;
    AddressFileWrite(f.a, QStringLiteral("..A"), a);
    AddressFileWrite(f.b, QStringLiteral("..B"), b);
}

void BM_ReadBothWriteEachOnce(benchmark::State& state) {
    const SyncFiles& f = syncFiles();
    for (auto _ : state) {
        state.PauseTiming();
        writeSyncFiles();
        state.ResumeTiming();
        QStringList a = textfile::readLines(f.a);
        QStringList b = textfile::readLines(f.b);
        // The first line is the title written by writeSyncFiles; it is taken off the addresses and
        // handed back separately, or it would be written as an address.
        const QString titleA = a.takeFirst();
        const QString titleB = b.takeFirst();
        AddressFileWrite(f.a, titleA, a);
        AddressFileWrite(f.b, titleB, b);
    }
}

void BM_SynchronisationRun(benchmark::State& state) {
    const SyncFiles& f = syncFiles();
    for (auto _ : state) {
        state.PauseTiming();
        writeSyncFiles();
        state.ResumeTiming();
        // Loading belongs to the measured time, since the baseline reads both files as well.
        const SyncPair pair = SyncFilesLoad(f.a, f.b);
        const SyncRunOutcome outcome = SyncRunReal(pair, {3, 3});
        if (!outcome.done) state.SkipWithError("the synchronisation did not finish");
    }
}

// No iteration count is set, so the library chooses it and may enter a function several times;
// each one must therefore prepare its own data.
BENCHMARK(BM_CompareTextsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateSearchLevel2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainTrimLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressesTrim)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainIndexLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressesReindex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IbansAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IbanConversionAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBothWriteEachOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SynchronisationRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    // Every question: yes (the IBAN warning, all addresses), except the
    // backup before a synchronisation: no.
    setDialogs(std::make_unique<bench::AnsweringDialogs>(
        [](int style) { return (style & 7) == vbYesNoCancel ? vbNo : vbYes; }));
    // Reports success without opening anything, so no outside program starts during a run.
    shell::setOpener([](const QUrl&) { return true; });
    addressWindowSet(&bench::standInWindow());
    // Both data sets are built before the first measurement. The two files themselves are written
    // later, ahead of each run that reads them.
    records();
    syncFiles();
    const bench::Times t = bench::runBenchmarks(argc, argv);
    // The names must match the registered functions exactly; they carry no iterations suffix
    // because none of them fixes a count.
    std::printf("duplicate search level 2 / comparison texts alone: %.2fx (goal at most 2x)\n",
                t.ratio("BM_DuplicateSearchLevel2", "BM_CompareTextsAlone"));
    std::printf("AddressesTrim / plain trim loop: %.2fx (goal at most 3x)\n",
                t.ratio("BM_AddressesTrim", "BM_PlainTrimLoop"));
    std::printf("AddressesReindex / plain index loop: %.2fx (goal at most 3x)\n",
                t.ratio("BM_AddressesReindex", "BM_PlainIndexLoop"));
    std::printf("IBAN conversion of all / IBANs alone: %.2fx (goal at most 3x)\n",
                t.ratio("BM_IbanConversionAll", "BM_IbansAlone"));
    std::printf("synchronisation / read both, write each once: %.2fx (goal at most 3x)\n",
                t.ratio("BM_SynchronisationRun", "BM_ReadBothWriteEachOnce"));
    // Deregistered while the application object held by run still exists, as that one goes only
    // when main returns.
    addressWindowSet(nullptr);
    return 0;
}
