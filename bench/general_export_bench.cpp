// The general export over 32,000 generated records: the run with the
// standard data line, no filter and the progress text going to a sink that
// only keeps it, against a baseline that expands the same data-line template
// for each record with AddressTemplateExpand and writes the lines; then the
// dialog's own command (F5: progress label, event pacing, the end question
// answered, offscreen) for the time a user waits, against the same baseline
// and against a plain writer of the same columns. The ratios are printed
// after the table, each of medians of three runs.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "exchange/general_export/ExportRun.h"
#include "exchange/general_export/expAllgemein.h"
#include "platform/TextFile.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "templates/AddressPlaceholders.h"
#include "templates/AddressTemplates.h"

#include <QDir>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

RecordList& list() {
    static RecordList l;
    if (l.ListCount() == 0) l.setItems(records());
    return l;
}

// The templates the dialog builds for its standard fields.
ExportTemplates standardTemplates() {
    QStringList captions = PlaceholderCaptions();
    return ExportTemplatesBuild(ExportFieldList(ExportFrequentFields), captions, QStringLiteral("{Tab}"), {});
}

void BM_ExpandAndWriteLines(benchmark::State& state) {
    const ExportTemplates t = standardTemplates();
    const QString path = DataFolder() + QStringLiteral("/baseline.txt");
    for (auto _ : state) {
        QStringList lines;
        for (const QString& record : records())
            lines << AddressTemplateExpand(t.dataLine, record);
        textfile::writeLines(path, lines);
    }
}

// The standard fields cut out of each line and written TAB-separated: what
// any CSV writer does, with none of the template rules.
void BM_PlainColumnsWrite(benchmark::State& state) {
    const std::vector<int> fields = ExportFieldList(ExportFrequentFields);
    const QString path = DataFolder() + QStringLiteral("/plain.txt");
    for (auto _ : state) {
        QStringList lines;
        lines.reserve(records().size());
        for (const QString& record : records()) {
            const QStringList f = record.split(u'\t');
            QString line;
            for (int n : fields) {
                if (!line.isEmpty()) line += u'\t';
                line += f.value(n);
            }
            lines << line;
        }
        textfile::writeLines(path, lines);
    }
}

void BM_ExportRun(benchmark::State& state) {
    const ExportTemplates t = standardTemplates();
    ExportRunSettings settings;
    settings.path = DataFolder() + QStringLiteral("/export.txt");
    settings.header = t.header;
    settings.dataLine = t.dataLine;
    QString shown;
    const ExportRunHooks hooks{{}, [&shown](const QString& text) { shown = text; }};
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportRun(settings, list(), hooks).count);
}

void BM_DialogRun(benchmark::State& state) {
    addressWindow().Liste().setItems(records());
    const QStringList captions = PlaceholderCaptions();
    for (int i = 0; i < 36; ++i)
        addressWindow().Bezeichnung1(i).setText(captions.value(i));
    expAllgemein form;
    form.TimerExportData_Timer();
    for (auto _ : state)
        form.mnuExportieren_Click();
}

BENCHMARK(BM_PlainColumnsWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandAndWriteLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DialogRun)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    // Overwrite: yes; copy to the clipboard: no.
    setDialogs(std::make_unique<bench::AnsweringDialogs>(
        [](int style) { return (style & 7) == vbOKCancel ? vbOK : vbNo; }));
    records();

    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    std::printf(
        "export run / expand and write lines: %.2fx elapsed, %.2fx processor time (goal at most 2x)\n",
        t.ratio("BM_ExportRun", "BM_ExpandAndWriteLines"),
        t.cpuRatio("BM_ExportRun", "BM_ExpandAndWriteLines"));
    std::printf(
        "export dialog's command / expand and write lines: %.2fx elapsed, %.2fx processor time (goal at "
        "most 2x)\n",
        t.ratio("BM_DialogRun/iterations:2", "BM_ExpandAndWriteLines"),
        t.cpuRatio("BM_DialogRun/iterations:2", "BM_ExpandAndWriteLines"));
    std::printf("export dialog's command / plain columns written: %.2fx elapsed, %.2fx processor time\n",
                t.ratio("BM_DialogRun/iterations:2", "BM_PlainColumnsWrite"),
                t.cpuRatio("BM_DialogRun/iterations:2", "BM_PlainColumnsWrite"));
    std::printf("export dialog's command over 32,000 addresses: %.0f ms elapsed (goal under 1000 ms)\n",
                t.realTime("BM_DialogRun/iterations:2"));
    return 0;
}
