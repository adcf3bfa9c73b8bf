// "Statistik aller Aufträge" over 32,000 generated addresses with three order
// lines each, against a plain baseline that splits every remarks field into
// lines and tokens and writes them TAB-joined. The ratio (of medians of
// three runs) is printed after the table.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "BenchWindow.h"
#include "env/Folders.h"
#include "office/OrderStatistics.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kCount = 32000;

const QStringList& records() {
    static const QStringList r = [] {
        QStringList l = bench::generateRecords(kCount);
        for (int i = 0; i < l.size(); ++i) {
            RecordFieldArray f = RecordLineSplit(l[i]);
            f[0].clear();
            f[21] = i % 2 ? QStringLiteral("Herr") : QStringLiteral("Frau");
            const QString n = QString::number(10000 + i);
            f[11] = QStringLiteral("Kunde seit 2019\r\n"
                                   "12.03.2026 +%1 Korvinspaket %Post $:Last §:815 Ein:19.90 Aus:0.77\r\n"
                                   "14.05.2026 +%1 Verzalen;Terbel %Email $:Paypal §:816 Ein:49.90 Aus:6.34 "
                                   "(Online)\r\n"
                                   "01.09.2026 +%1 Hullan %Cd $:Rech §:817 Ein:9.50 Aus:1.00 Werb:Kuli")
                        .arg(n);
            l[i] = RecordLineJoin(f);
        }
        return l;
    }();
    return r;
}

void BM_SplitAndWriteRemarks(benchmark::State& state) {
    const QString path = TempFolder() + QStringLiteral("/baseline.txt");
    for (auto _ : state) {
        QStringList out;
        for (const QString& line : records()) {
            const QString remarks = RecordLineField(line, 11);
            for (const QString& l : remarks.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                out.push_back(l.toLower().split(u' ', Qt::SkipEmptyParts).join(u'\t'));
        }
        textfile::writeLines(path, out);
    }
}

void BM_RowsAlone(benchmark::State& state) {
    for (auto _ : state) {
        QStringList out;
        for (const QString& line : records())
            out += OrderStatisticsRowsOfLine(line);
        benchmark::DoNotOptimize(out);
    }
}

void BM_OrderStatistics(benchmark::State& state) {
    bench::standInWindow().Liste().setItems(records());
    for (auto _ : state)
        mnuVertriebAuftragsStatistik_Click();
}

BENCHMARK(BM_SplitAndWriteRemarks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderStatistics)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    setDialogs(std::make_unique<bench::AnsweringDialogs>([](int) { return vbOK; }));
    addressWindowSet(&bench::standInWindow());
    records();
    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    std::printf("order statistics / split and write remarks: %.2fx (goal at most 3x)\n",
                t.ratio("BM_OrderStatistics", "BM_SplitAndWriteRemarks"));
    addressWindowSet(nullptr);
    return 0;
}
