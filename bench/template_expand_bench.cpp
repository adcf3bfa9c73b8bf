// An export line of ten placeholders filled for each of 32,000 generated
// records by AddressTemplateExpand (address placeholders, then the general
// variables), against a plain baseline: per record, the case-insensitive
// indexOf scans over the line that the two engines would make for their
// names, replacing nothing. The ratio is printed after the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "records/AddressFields.h"
#include "templates/AddressTemplates.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both benchmarks work on this one line. {TelefonInat}, {Anrede2}, {Index5} and {jjjj-mm-tt} are
// also spelled out in the lists of engineNames, so the plain scans find them.
const QString kExportLine = QStringLiteral(
    "{Nachname};{Vorname};{Straße};{PLZ};{Ort};{TelefonInat};{eMail};{Anrede2};{Index5};{jjjj-mm-tt}");

// Built once at the first call, which main makes before the benchmarks, so that neither of them
// pays for the generating.
const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

// The names the two engines look for in a text: the fields by caption (two
// forms) and by number (three), the derived forms, and the general variables,
// about 400 in all.
QStringList engineNames() {
    // The count adds up from 36 fields x 5 forms = 180, then 61 derived names, 30 numbered ones
    // and 26 variables, 297 together. The loop at the end fills up to 400.
    QStringList names;
    for (int i = 0; i < FieldCount; ++i) {
        const QString caption = FieldDefaultCaption(i);
        // Three digits with leading zeros: field 7 gives "007" and with it "{007}", "{Feld_007}"
        // and "{~007}".
        const QString number = QString::number(i).rightJustified(3, u'0');
        names << u'{' + caption + u'}' << QStringLiteral("{~") + caption + u'}' << u'{' + number + u'}'
              << QStringLiteral("{Feld_") + number + u'}' << QStringLiteral("{~") + number + u'}';
    }
    // Some entries are not whole placeholders. "{@Tab" has no closing brace, so a scan for it also
    // matches where more text follows, and "^t", "^m" and "~" have no braces at all. Each entry
    // costs one scan of the line, whatever its form.
    const char* const derived[] = {"{Name}",
                                   "{NameNV}",
                                   "{NameNV15}",
                                   "{NameNV20}",
                                   "{TelefaxNum}",
                                   "{TelefonNum}",
                                   "{Telefon2Num}",
                                   "{MobiltelefonNum}",
                                   "{Mobiltelefon2Num}",
                                   "{TelefaxInat}",
                                   "{TelefonInat}",
                                   "{Telefon2Inat}",
                                   "{MobiltelefonInat}",
                                   "{Mobiltelefon2Inat}",
                                   "{StraßeOhneNr}",
                                   "{StraßeNr}",
                                   "{LandG}",
                                   "{LandAusPlz}",
                                   "{PlzOhneLand}",
                                   "{~Zusatz}",
                                   "{Zusatzbemerkung1}",
                                   "{Zusatzbemerkung2}",
                                   "{Markierung}",
                                   "{Intern00}",
                                   "{Intern01}",
                                   "{Intern02}",
                                   "{Anrede2}",
                                   "{Anrede3}",
                                   "{Anrede4}",
                                   "{@Datum}",
                                   "{@DatumJJJJ-MM-TT}",
                                   "{@Uhrzeit}",
                                   "{@Auftrags-Nummer}",
                                   "{Tab}",
                                   "^t",
                                   "^m",
                                   "~",
                                   "{VerzalenVersion}",
                                   "{VerzalenReversion}",
                                   "{Datum}",
                                   "{DatumYY}",
                                   "{Datum2}",
                                   "{Datum3}",
                                   "{DatumISO}",
                                   "{DatumEng}",
                                   "{DatumEng2}",
                                   "{DatumEng3}",
                                   "{Uhrzeit}",
                                   "{UhrzeitSek}",
                                   "{UhrzeitSec}",
                                   "{Wochentag}",
                                   "{User}",
                                   "{Index5}",
                                   "{@Tab",
                                   "{IBAN}",
                                   "{BIC}",
                                   "{SWIFT-BIC}",
                                   "{Bankinfo}",
                                   "{Kontonummer}",
                                   "{Bankleitzahl}",
                                   "{Kreditinstitut}"};
    // The names hold letters such as the ß of "{StraßeOhneNr}", which takes two bytes in UTF-8.
    // Read as Latin-1 it would become two wrong characters and the name would match nothing.
    for (const char* name : derived)
        names << QString::fromUtf8(name);
    // Three names for each digit: n = 3 gives "{@Datum+3}", "{@Datum+W3}" and "{DocZähler03}", the
    // last one padded to two digits.
    for (int n = 0; n < 10; ++n)
        names << QStringLiteral("{@Datum+%1}").arg(n) << QStringLiteral("{@Datum+W%1}").arg(n)
              << QStringLiteral("{DocZähler%1}").arg(n, 2, 10, QChar(u'0'));
    // Entries without a closing brace, such as "{index:" or "{wt+", stand for placeholders that go
    // on with an argument, so just their beginning can be searched for.
    const char* const variables[] = {"{jjjj-mm-tt}", "{tt.mm.jjjj}", "{jjjj}",       "{jj}",    "{mm}",
                                     "{tt}",         "{kw}",         "{kwj}",        "{hh}",    "{nn}",
                                     "{ss}",         "{zufall",      "{Counter",     "{index:", "{iniread,",
                                     "{variable:",   "{wt+",         "{alter:",      "{&",      "{$",
                                     "{laufwerk}",   "{ordner_win}", "{ordner_sys}", "{label}", "{SysTime}",
                                     "{korvin.ini}"};
    for (const char* name : variables)
        names << QString::fromUtf8(name);
    // The size is read before the new name is added, so the fillers run from "{Variable297}" to
    // "{Variable399}" and stay distinct. They do not occur in the line, so each scan for one goes
    // through to its end. If the lists above grow, fewer fillers are made, and from 400 names on
    // none.
    while (names.size() < 400)
        names << QStringLiteral("{Variable%1}").arg(names.size());
    return names;
}

void BM_PlainIndexOfScans(benchmark::State& state) {
    // Built ahead of the timed loop, so that just the scans are measured.
    const QStringList names = engineNames();
    for (auto _ : state) {
        qsizetype found = 0;
        // The scans do not depend on the record; the loop sets how often they are repeated. With
        // 32,000 records and 400 names, one round makes 12.8 million scans.
        for (const QString& record : records()) {
            // Marks the record as used, so that the compiler cannot treat the loop over the
            // records as having nothing to do with them.
            benchmark::DoNotOptimize(record.data());
            for (const QString& name : names)
                found += kExportLine.indexOf(name, 0, Qt::CaseInsensitive);
        }
        // indexOf gives -1 for a name that is not in the line, so this sum is no count of matches.
        // It exists to make the results needed, as otherwise the scans could be optimised away.
        benchmark::DoNotOptimize(found);
    }
}

void BM_AddressTemplateExpand(benchmark::State& state) {
    for (auto _ : state) {
        // The lengths are summed so that the expanded lines count as used. Each line itself is a
        // temporary, and freeing it is part of the measured time.
        qsizetype size = 0;
        for (const QString& record : records())
            size += AddressTemplateExpand(kExportLine, record).size();
        benchmark::DoNotOptimize(size);
    }
}

BENCHMARK(BM_PlainIndexOfScans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddressTemplateExpand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::Run run(argc, argv);
    // Generates the records now. Otherwise the benchmark that runs first would carry that cost and
    // the ratio would be skewed.
    records();

    const bench::Times t = bench::runBenchmarks(argc, argv);
    // The first name is divided by the second, so a value below 1 means that the expansion is
    // faster than the scans. Both must match the registered function names.
    std::printf(
        "AddressTemplateExpand of a ten-placeholder line / plain indexOf scans: %.2fx (goal at most 2x)\n",
        t.ratio("BM_AddressTemplateExpand", "BM_PlainIndexOfScans"));
    std::printf("the same in CPU time: %.2fx\n",
                t.cpuRatio("BM_AddressTemplateExpand", "BM_PlainIndexOfScans"));
    return 0;
}
