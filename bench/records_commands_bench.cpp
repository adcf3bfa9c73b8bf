// The sort and fill commands of the main window on 32,000 generated records,
// each against its plain baseline: std::sort of the same key texts with a
// plain compare, and a loop that sets the field in every line. The ratios are
// printed after the table, each of medians of three runs.
#include "AddressGenerator.h"
#include "BenchTimes.h"
#include "SortBaseline.h"
#include "mainwindow/Main.h"
#include "platform/Dialogs.h"
#include "records/AddressSort.h"
#include "records/RecordList.h"
#include "records/SortCommand.h"
#include "templates/FieldFill.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Answers every input box with the fill text; nothing else is asked.
class FillAnswer : public Dialogs {
public:
    int msgBox(const QString&, int, const QString&) override { return vbOK; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return QStringLiteral("Neustadt");
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QStringList> openFiles(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> pickFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QFont> pickFont(const QFont&, const QString&) override { return std::nullopt; }
    std::optional<QColor> pickColor(const QColor&, const QString&) override { return std::nullopt; }
    std::optional<PrintSetupResult> printSetup(const QString&) override { return std::nullopt; }
};

const QStringList& records() {
    static const QStringList r = [] {
        QStringList l = bench::generateRecords(32000);
        std::shuffle(l.begin(), l.end(), std::mt19937(7));
        return l;
    }();
    return r;
}

void BM_PlainSortOfKeyTexts(benchmark::State& state) {
    bench::plainSortOfSurnameKeys(state, records());
}

void BM_SortCommandBySurname(benchmark::State& state) {
    RecordList& liste = Main::instance().Liste();
    for (auto _ : state) {
        state.PauseTiming();
        QStringList copy = records();
        copy.detach();
        liste.setItems(std::move(copy));
        liste.setListIndex(100);
        state.ResumeTiming();
        mnuSort_Click(1);
    }
}

void BM_PlainFieldLoop(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        QStringList lines = records();
        lines.detach();
        state.ResumeTiming();
        for (QString& line : lines) {
            QStringList f = line.split(u'\t');
            f[5] = QStringLiteral("Neustadt");
            line = f.join(u'\t');
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_FillCommand(benchmark::State& state) {
    Main& m = Main::instance();
    RecordList& liste = m.Liste();
    ActiveFieldIndex = 5;
    ActiveFieldValid = -1;
    for (auto _ : state) {
        state.PauseTiming();
        QStringList copy = records();
        copy.detach();
        liste.setItems(std::move(copy));
        liste.setListIndex(100);
        state.ResumeTiming();
        mnuErsetzenFillFeld_Click();
    }
}

BENCHMARK(BM_PlainSortOfKeyTexts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortCommandBySurname)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFieldLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillCommand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    setDialogs(std::make_unique<FillAnswer>());
    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    std::printf("mnuSort_Click by surname / plain std::sort: %.2fx (goal at most 2x)\n",
                t.ratio("BM_SortCommandBySurname", "BM_PlainSortOfKeyTexts"));
    std::printf("fill one field in all / plain loop: %.2fx (goal at most 2x)\n",
                t.ratio("BM_FillCommand", "BM_PlainFieldLoop"));
    return 0;
}
