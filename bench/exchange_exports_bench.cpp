// Two exports over 32,000 generated records with birthdays spread over the
// year (some 95 a day): the birthday export into the planner's date file
// against a baseline that builds the same day texts in a map and writes the
// INI file once; the Pegasus Mail export against a loop that splits each
// record and writes its columns. The ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "common/MessageText.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "exchange/BirthdayExport.h"
#include "exchange/PegasusExport.h"
#include "exchange/ProgramExportSteps.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/RecordLine.h"
#include "templates/AddressPlaceholders.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

QString datePath() {
    return DataFolder() + QStringLiteral("/Geburtstage.dci");
}

void BM_BirthdayTextsInAMapWrittenOnce(benchmark::State& state) {
    const QStringList captions = PlaceholderCaptions();
    // The loop below replaces only captions in braces. Of {DiffJa:{Geburtstag}} it can therefore
    // fill just the inner part; the baseline computes no age.
    const QString mask = QStringLiteral("Geburtstag: {Vorname} {Nachname} wird {DiffJa:{Geburtstag}} alt");
    const QString path = DataFolder() + QStringLiteral("/baseline.dci");
    for (auto _ : state) {
        std::map<QString, QString> days;
        for (const QString& record : records()) {
            const RecordFieldArray f = RecordLineSplit(record);
            QString text = mask;
            // One pass over the text for each of the 36 captions, so an iteration makes 32,000 x
            // 36 = 1,152,000 ReplaceAll calls.
            for (int j = 0; j < 36; ++j)
                text = ReplaceAll(text, u'{' + captions.at(j) + u'}', f[size_t(j)]);
            // The first five characters of field 20 are the key: a date written 24.12.1960 goes
            // under 24.12, whatever the year. operator[] creates an empty text for a new key,
            // which is how the first entry of a day is recognised.
            QString& day = days[f[20].left(5)];
            if (day.isEmpty())
                day = text;
            else if (!LCase(day).contains(LCase(text)))
                day += u'~' + text;
        }
        QStringList lines{QStringLiteral("[Zyklisch]")};
        // std::map hands out its keys in text order, so the lines come out sorted by their first
        // characters: 01.12 stands before 02.01.
        for (const auto& [key, value] : days)
            lines << key + u'=' + value;
        textfile::writeLines(path, lines);
    }
}

void BM_BirthdayExport(benchmark::State& state) {
    const QStringList captions = PlaceholderCaptions();
    // The date file isn't removed between iterations, so a later one starts with what the earlier
    // one left there. The captions are fetched outside the loop and not timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(BirthdayDatesWrite(datePath(), records(), captions).count);
}

void BM_SplitAndWriteColumns(benchmark::State& state) {
    const QString path = DataFolder() + QStringLiteral("/baseline.txt");
    for (auto _ : state) {
        QStringList lines;
        for (const QString& record : records()) {
            const RecordFieldArray f = RecordLineSplit(record);
            QString line;
            // Nine columns in a fixed order that isn't the record's own. Each one is followed by a
            // tab, the last one too.
            for (int j : {2, 14, 23, 10, 7, 8, 3, 4, 11})
                line += f[size_t(j)] + u'\t';
            lines << line;
        }
        textfile::writeLines(path, lines);
    }
}

void BM_PegasusExport(benchmark::State& state) {
    const QString target = DataFolder() + QStringLiteral("/pegasus.txt");
    // Building the lines and writing the file are both inside the timed expression, as they are in
    // the baseline.
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgramExportWrite(target, PegasusLines(records(), PegasusSettingsPath())));
}

BENCHMARK(BM_BirthdayTextsInAMapWrittenOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BirthdayExport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitAndWriteColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PegasusExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    // The folder must exist before the first benchmark, since the baselines write their files
    // straight into it.
    QDir().mkpath(DataFolder());
    records();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("birthday export / day texts in a map written once: %.2fx (goal at most 3x)\n",
                t.ratio("BM_BirthdayExport", "BM_BirthdayTextsInAMapWrittenOnce"));
    std::printf("Pegasus export / split and write columns: %.2fx (goal at most 2x)\n",
                t.ratio("BM_PegasusExport", "BM_SplitAndWriteColumns"));
    std::printf("the same in CPU time: birthday %.2fx, Pegasus %.2fx\n",
                t.cpuRatio("BM_BirthdayExport", "BM_BirthdayTextsInAMapWrittenOnce"),
                t.cpuRatio("BM_PegasusExport", "BM_SplitAndWriteColumns"));
    return 0;
}
