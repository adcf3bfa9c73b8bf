// Finding and selecting on 32,000 generated records, each against a
// lower-case substring scan of the same lines in the same run: the selection
// by a plain criterion, the field mode (against building "||{caption}=value"
// plainly and matching the same), replacing a text that 1 % of the records
// hold (the baseline replacing its hits too), the search over five address
// files (against reading them and scanning each line), and filling and
// sorting the list view by surname (against std::sort of the keys). The
// ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "SortBaseline.h"
#include "env/Folders.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"
#include "search/ListViewModel.h"
#include "search/ReplaceRecords.h"
#include "search/SearchAllRun.h"
#include "search/SelectionApply.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kWord = QStringLiteral("Bremen");
const QString kRare = QStringLiteral("Zqxv");

// The generated records, every hundredth with the rare word in its remarks.
const QStringList& records() {
    static const QStringList r = [] {
        QStringList lines = bench::generateRecords(32000);
        for (qsizetype i = 0; i < lines.size(); i += 100) {
            RecordFieldArray f = RecordLineSplit(lines[i]);
            f[10] += QStringLiteral(" ") + kRare;
            lines[i] = RecordLineJoin(f);
        }
        return lines;
    }();
    return r;
}

QStringList captions() {
    QStringList c;
    for (int i = 0; i < FieldCount; ++i)
        c << FieldDefaultCaption(i);
    return c;
}

int substringScan(const QStringList& lines, const QString& lowerWord) {
    int hits = 0;
    for (const QString& line : lines)
        hits += LCase(line).contains(lowerWord) ? 1 : 0;
    return hits;
}

void BM_SubstringScan(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(substringScan(records(), LCase(kWord)));
}

SelectionCriteria criteria(const QString& box) {
    SelectionCriteria c;
    c.search[0][0] = box;
    return c;
}

void runSelection(benchmark::State& state, const QString& box) {
    const PreparedSelection p = SelectionPrepare(criteria(box), QDateTime::currentDateTime(), {});
    const SelectionFieldText fieldText(captions());
    RecordList list;
    list.setItems(records());
    for (auto _ : state) {
        SelectionApply(list, p, fieldText);
        benchmark::DoNotOptimize(list.SelCount());
    }
}

void BM_SelectionPlain(benchmark::State& state) {
    runSelection(state, kWord);
}

void BM_SelectionFieldMode(benchmark::State& state) {
    runSelection(state, QStringLiteral("{Ort}=") + kWord);
}

// The field text built plainly and the same match, as the baseline of the field mode.
void BM_PlainFieldTextBuild(benchmark::State& state) {
    const QStringList caps = captions();
    const QString pattern = LCase(QStringLiteral("{Ort}=") + kWord);
    for (auto _ : state) {
        int hits = 0;
        for (const QString& line : records()) {
            const RecordFieldArray f = RecordLineSplit(line);
            QString text;
            for (int i = 0; i < FieldCount; ++i)
                text += QStringLiteral("||{") + caps[i] + QStringLiteral("}=") + f[size_t(i)];
            hits += LCase(text).contains(pattern) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
}

void BM_ReplaceBaseline(benchmark::State& state) {
    const QString lower = LCase(kRare);
    for (auto _ : state) {
        QStringList lines = records();
        for (QString& line : lines)
            if (LCase(line).contains(lower))
                line.replace(kRare, QStringLiteral("Ersatz"), Qt::CaseInsensitive);
        benchmark::DoNotOptimize(lines.size());
    }
}

void BM_Replace(benchmark::State& state) {
    ReplaceOptions o;
    o.search = kRare;
    o.replacement = QStringLiteral("Ersatz");
    o.fields.fill(true);
    o.today = QDate::currentDate();
    for (auto _ : state) {
        QStringList lines = records();
        int changed = 0;
        for (QString& line : lines) {
            const ReplaceOutcome out = ReplaceInRecord(line, o);
            if (out.changedFields > 0) {
                line = out.line;
                ++changed;
            }
        }
        benchmark::DoNotOptimize(changed);
    }
}

QStringList addressFiles() {
    return QDir(DataFolder()).entryList({QStringLiteral("*.dat")}, QDir::Files);
}

void BM_FilesScanBaseline(benchmark::State& state) {
    const QString lower = LCase(kWord);
    for (auto _ : state) {
        int hits = 0;
        for (const QString& name : addressFiles())
            hits += substringScan(textfile::readLines(DataFolder() + u'/' + name), lower);
        benchmark::DoNotOptimize(hits);
    }
}

void BM_SearchFiveFiles(benchmark::State& state) {
    const SearchMatcher matcher(kWord, true);
    SearchRunContext context;
    context.dataFolder = DataFolder();
    const SearchSource source{QStringLiteral("Daten"), 5, true, {}};
    for (auto _ : state) {
        int hits = 0;
        QStringList unreadable;
        SearchSourceRun(
            source, matcher, context, [&](const QString&, const QString&, int) { return ++hits > 0; },
            unreadable);
        benchmark::DoNotOptimize(hits);
    }
}

void BM_ListViewFillAndSort(benchmark::State& state) {
    for (auto _ : state) {
        ListViewModel model;
        model.setCaptions(captions());
        model.setLines(records());
        ListViewProxy proxy;
        proxy.setSourceModel(&model);
        proxy.sort(1, Qt::AscendingOrder);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}

void BM_SortOfSurnameKeys(benchmark::State& state) {
    bench::plainSortOfSurnameKeys(state, records());
}

BENCHMARK(BM_SubstringScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFieldTextBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionFieldMode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilesScanBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFiveFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOfSurnameKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListViewFillAndSort)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    FoldersEnsure();
    QDir().mkpath(DataFolder());
    for (unsigned i = 1; i <= 5; ++i)
        bench::writeAddressFile(DataFolder() + QStringLiteral("/Adressen%1.dat").arg(i), 32000, i);
    records();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("selection, plain criterion / substring scan: %.2fx (goal at most 3x)\n",
                t.ratio("BM_SelectionPlain", "BM_SubstringScan"));
    std::printf("selection, field mode / plain build of the field text: %.2fx (goal at most 5x)\n",
                t.ratio("BM_SelectionFieldMode", "BM_PlainFieldTextBuild"));
    std::printf("replace with 1%% hits / substring scan replacing its hits: %.2fx (goal at most 3x)\n",
                t.ratio("BM_Replace", "BM_ReplaceBaseline"));
    std::printf("search over five address files / reading and scanning them: %.2fx (goal at most 4x)\n",
                t.ratio("BM_SearchFiveFiles", "BM_FilesScanBaseline"));
    std::printf("list view fill and sort by surname / std::sort of the keys: %.2fx (goal at most 5x)\n",
                t.ratio("BM_ListViewFillAndSort", "BM_SortOfSurnameKeys"));
    return 0;
}
