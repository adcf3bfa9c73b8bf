// The newsletter's recipient list built over 32,000 generated records, about
// half of them with a usable address and both filters set, as the dialog
// builds it (the message loop turned every 20 ms, the model filled at once), against a plain loop that splits
// each line, checks field 14 with EMailCheck and tests the filters as case-insensitive substrings. The ratio
// is printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "mail/RecipientList.h"
#include "mail/RecipientListBox.h"
#include "records/RecordLine.h"
#include "services/EMailCheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kFilter0 = QStringLiteral("e");
const QString kFilter1 = QStringLiteral("r");

const QStringList& records() {
    static const QStringList r = [] {
        QStringList lines = bench::generateRecords(32000);
        // Every other record without a usable address.
        for (int i = 1; i < lines.size(); i += 2) {
            RecordFieldArray f = RecordLineSplit(lines[i]);
            f[14] = i % 4 == 1 ? QString() : QStringLiteral("kein-at-zeichen.de");
            lines[i] = RecordLineJoin(f);
        }
        return lines;
    }();
    return r;
}

void BM_SplitCheckAndSubstring(benchmark::State& state) {
    for (auto _ : state) {
        int listed = 0;
        int checked = 0;
        for (const QString& line : records()) {
            const RecordFieldArray f = RecordLineSplit(line);
            if (!EMailCheck(f[14])) continue;
            ++listed;
            if (line.contains(kFilter0, Qt::CaseInsensitive) && line.contains(kFilter1, Qt::CaseInsensitive))
                ++checked;
        }
        benchmark::DoNotOptimize(listed + checked);
    }
}

void BM_RecipientListBuild(benchmark::State& state) {
    RecipientListModel model;
    for (auto _ : state) {
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        RecipientRows rows = RecipientRowsBuild(records(), kFilter0, kFilter1, [&](int) {
            if (sinceTurn.elapsed() < 20) return;
            QCoreApplication::processEvents();
            sinceTurn.restart();
        });
        model.setRows(std::move(rows.entries), std::move(rows.checked));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

BENCHMARK(BM_SplitCheckAndSubstring)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecipientListBuild)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    records();
    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf(
        "recipient list of 32,000 records / split, EMailCheck and substring test: %.2fx (goal at most "
        "2x)\n",
        t.ratio("BM_RecipientListBuild", "BM_SplitCheckAndSubstring"));
    std::printf("the same in CPU time: %.2fx\n",
                t.cpuRatio("BM_RecipientListBuild", "BM_SplitCheckAndSubstring"));
    return 0;
}
