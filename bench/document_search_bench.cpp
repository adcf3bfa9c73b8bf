// The documents of one address read from a document folder of 10,000 files
// (default masks, 300 matching) into the five column texts, against a plain
// listing of the folder with the same two patterns that builds the same
// texts for the matches. The ratio is printed after the table.
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "documents/DocumentSearch.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "records/RecordLine.h"
#include "templates/TemplatesIni.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both are filled by main before the benchmarks run. The benchmark functions take no other input,
// so a run started earlier would search an empty path with an empty record.
QString g_folder;
QString g_record;

void BM_PlainListingBaseline(benchmark::State& state) {
    const QDate day = QDate::currentDate();
    for (auto _ : state) {
        QStringList rows;
        // The first pattern matches 300 files, the second 100 that the first has already matched
        // ("Otto Müller (#00123)"). Nothing merges the two lists, so the baseline builds 400 rows.
        for (const QString& pattern : {QStringLiteral("*Müller*"), QStringLiteral("*#00123*")}) {
            const QStringList names =
                QDir(g_folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
            for (const QString& name : names)
                rows << DocumentColumns(g_folder + u'/' + name, day).join(u'\t');
        }
        benchmark::DoNotOptimize(rows);
    }
}

void BM_DocumentsOfAnAddress(benchmark::State& state) {
    const QDate day = QDate::currentDate();
    for (auto _ : state) {
        QStringList rows;
        DocumentSearchInput input;
        input.recordLine = g_record;
        for (const QString& path : DocumentsFind(QStringLiteral("def"), input).paths)
            rows << DocumentColumns(path, day).join(u'\t');
        benchmark::DoNotOptimize(rows);
    }
}

BENCHMARK(BM_PlainListingBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentsOfAnAddress)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    FoldersEnsure();
    g_folder = DataFolder() + QStringLiteral("/Dokumente");
    QDir().mkpath(g_folder);
    for (int i = 0; i < 10000; ++i) {
        // In each hundred, remainder 0 gives an "Otto Müller (#00123)" file, 1 and 2 give "Müller
        // Angebot" files, and the other 97 belong to Anna Schulz. That makes 3 x 100 = 300
        // matches. Her numbers run from 1003 to 10999 without leading zeros, so "#00123" can't
        // occur among them.
        const QString name = i % 100 < 1 ? QStringLiteral("2026_%1_Otto Müller (#00123) Brief.txt").arg(i)
                             : i % 100 < 3
                                 ? QStringLiteral("Müller Angebot %1.doc").arg(i)
                                 : QStringLiteral("2026_%1_Anna Schulz (#%2) Brief.txt").arg(i).arg(i + 1000);
        QFile f(g_folder + u'/' + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("Dokument") < 0) return 1;
    }
    // The path has to be set before IniWrite uses it, and the section "def" written here is the
    // one BM_DocumentsOfAnAddress passes to DocumentsFind.
    TemplatesIniPath = DataFolder() + QStringLiteral("/Vorlagen.ini");
    IniWrite(TemplatesIniPath, QStringLiteral("def"), QStringLiteral("Docordner"), g_folder);
    DocSearchDefaultMasksSet(QStringLiteral("def"));
    RecordFieldArray fields;
    fields[1] = QStringLiteral("Müller");
    fields[2] = QStringLiteral("Otto");
    // The record holds the number without padding, while the file names and the baseline's pattern
    // have it with five digits: 123 against #00123.
    fields[23] = QStringLiteral("123");
    g_record = RecordLineJoin(fields);

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("documents of an address / plain listing with the same patterns: %.2fx (goal at most 2x)\n",
                t.ratio("BM_DocumentsOfAnAddress", "BM_PlainListingBaseline"));
    return 0;
}
