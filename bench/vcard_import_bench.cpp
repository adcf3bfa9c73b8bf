// The vCard import of 32,000 cards (made by our vCard writer from the
// generated records) into an empty list: the import command as the menu runs
// it (Open dialog answered, progress and event pacing, offscreen) and the
// import function under it, against a plain reader that splits the same
// bytes into lines, takes each card's properties into a hash and joins the
// record lines. The ratios and the command's time are printed after the table.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/RunState.h"
#include "exchange/VcardReader.h"
#include "exchange/VcardWriter.h"
#include "platform/TextFile.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordLine.h"
#include "records/RecordList.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Both the number of cards written by main and the count that each benchmark checks its result
// against.
constexpr int kCards = 32000;
// Empty until main has written the card file. The plain reader and the import function take the
// path from here, the command gets it through the answered Open dialog.
QString cardFile;

class OpeningDialogs : public bench::AnsweringDialogs {
public:
    OpeningDialogs() : AnsweringDialogs([](int) { return vbOK; }) {}
    // Gives the path at once for any request, so the command never waits for a user.
    std::optional<QString> openFile(const FileDialogRequest&) override { return cardFile; }
};

void BM_PlainCardsToLines(benchmark::State& state) {
    for (auto _ : state) {
        QFile in(cardFile);
        if (!in.open(QIODevice::ReadOnly)) state.SkipWithError("no card file");
        const QString text = VcardInputText(in.readAll());
        QStringList lines;
        QHash<QString, QString> card;
        for (const QString& line : textfile::splitLines(text)) {
            const qsizetype colon = line.indexOf(u':');
            if (colon <= 0) continue;
            // The key keeps its parameters, so "TEL;HOME;VOICE:030 1" is stored under
            // "tel;home;voice". The lookups below therefore need the exact parameters and their
            // order as the card file has them.
            const QString key = line.left(colon).toLower();
            if (key == u"end") {
                RecordFieldArray f;
                // The added semicolons guarantee at least five parts, so n[0] and n[1] exist even
                // for a card without a name line.
                const QStringList n = (card.value(QStringLiteral("n")) + QStringLiteral(";;;;")).split(u';');
                f[FieldLastName] = n[0];
                f[FieldFirstName] = n[1];
                // Seven added semicolons give at least eight parts, so a[6] is valid even without
                // an address. From ";;Hauptstr. 1;Bonn;;53111;D" come street a[2], town a[3],
                // postcode a[5] and country a[6].
                const QStringList a =
                    (card.value(QStringLiteral("adr;home")) + QStringLiteral(";;;;;;;")).split(u';');
                f[FieldStreet] = a[2];
                f[FieldTown] = a[3];
                f[FieldPostcode] = a[5];
                f[FieldCountry] = a[6];
                f[FieldPhone] = card.value(QStringLiteral("tel;home;voice"));
                f[FieldEmail] = card.value(QStringLiteral("email;pref;internet"));
                f[FieldWeb] = card.value(QStringLiteral("url"));
                lines << RecordLineJoin(f);
                // Without this, properties of one card would show up in the next, because the
                // first value stored for a key wins.
                card.clear();
                continue;
            }
            // A key that occurs twice in a card keeps its first value; a plain insert would
            // replace it with the last.
            if (!card.contains(key)) card.insert(key, line.mid(colon + 1));
        }
        if (lines.size() != kCards) state.SkipWithError("not every card was read");
        benchmark::DoNotOptimize(lines.size());
    }
}

// Empties the list off the clock. The checks after each import expect exactly kCards entries, so a
// round must not start with those of the round before.
void emptyList(benchmark::State& state) {
    state.PauseTiming();
    addressWindow().Liste().setItems({});
    state.ResumeTiming();
}

void BM_VcardImportFunction(benchmark::State& state) {
    for (auto _ : state) {
        emptyList(state);
        vCard_Importieren(cardFile, true);
        if (addressWindow().Liste().ListCount() != kCards) state.SkipWithError("not every card was imported");
    }
}

void BM_VcardImportCommand(benchmark::State& state) {
    for (auto _ : state) {
        emptyList(state);
        // Takes no path: it asks for one through the dialogs, so main must have set OpeningDialogs
        // before this runs.
        mnuImpVcard_Click();
        if (addressWindow().Liste().ListCount() != kCards) state.SkipWithError("not every card was imported");
    }
}

BENCHMARK(BM_PlainCardsToLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcardImportFunction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VcardImportCommand)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    ProgramIniPath = DataFolder() + QStringLiteral("/Verzalen.ini");
    setDialogs(std::make_unique<OpeningDialogs>());
    QByteArray bytes;
    // A fixed time rather than the current one, so the revision passed to the writer is the same
    // in each run.
    const QDateTime revision(QDate(2026, 6, 10), QTime(7, 0), Qt::UTC);
    for (const QString& record : bench::generateRecords(kCards))
        bytes += VcardBytes(VcardLines(RecordLineSplit(record), revision));
    cardFile = DataFolder() + QStringLiteral("/karten.vcf");
    QFile file(cardFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) return 1;
    // Closing writes out what is still buffered, so the benchmarks, which open the file by its
    // path, find all cards in it.
    file.close();

    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    std::printf("vCard import function / plain cards to lines: %.2fx elapsed, %.2fx processor time (goal at "
                "most 5x)\n",
                t.ratio("BM_VcardImportFunction", "BM_PlainCardsToLines"),
                t.cpuRatio("BM_VcardImportFunction", "BM_PlainCardsToLines"));
    std::printf("vCard import command / plain cards to lines: %.2fx elapsed, %.2fx processor time (goal at "
                "most 5x)\n",
                t.ratio("BM_VcardImportCommand", "BM_PlainCardsToLines"),
                t.cpuRatio("BM_VcardImportCommand", "BM_PlainCardsToLines"));
    // at() throws for a missing key, for instance when a filter left this benchmark out, so
    // count() is asked first and 0 ms is printed in that case. The key needs the suffix "_median",
    // under which the aggregate is reported.
    std::printf("vCard import command of 32,000 cards: %.0f ms elapsed (goal under 5000 ms)\n",
                t.real.count("BM_VcardImportCommand_median") ? t.real.at("BM_VcardImportCommand_median")
                                                             : 0.0);
    return 0;
}
