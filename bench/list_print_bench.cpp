// The list printing window on 32,000 generated records: "&Neuwahl" with a
// text filter against a lower-case substring scan of the same lines, and the
// list print of all of them through a four-line mask on the recording printer
// against MaskApply plus one text call per line. The ratios are printed after
// the table.
#include "AddressGenerator.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "printing/AddressChoice.h"
#include "printing/Listendruck.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/PrinterSet.h"
#include "templates/MaskApply.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

const QString kMask = QStringLiteral("{Anrede3}\r\n{Vorname} {Nachname}\r\n{Straße}\r\n{PLZ} {Ort}\r\n");
// A text about one record in ten holds.
const QString kFilter = QStringLiteral("berg");

const QStringList& records() {
    static const QStringList r = bench::generateRecords(32000);
    return r;
}

void BM_SubstringScan(benchmark::State& state) {
    for (auto _ : state) {
        int found = 0;
        for (const QString& line : records())
            found += line.toLower().contains(kFilter) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void BM_NewChoiceByText(benchmark::State& state) {
    Listendruck& w = listendruck();
    w.KombiFilter->setCurrentText(kFilter);
    for (auto _ : state) {
        w.BefAuswahl_Click(ChooseFiltered);
        benchmark::DoNotOptimize(w.Liste->selectedItems().size());
    }
}

void BM_MaskApplyAndPrintLines(benchmark::State& state) {
    Printer& p = printer();
    for (auto _ : state) {
        p.setBackend(std::make_shared<RecordingBackend>());
        p.setScaleMode(vbCentimeters);
        for (const QString& record : records()) {
            for (const QString& line :
                 MaskApply(QStringLiteral("Liste4"), record).split(QStringLiteral("\r\n")))
                p.Print(line);
            if (p.CurrentY() > 25) p.EndDoc();
        }
        p.EndDoc();
    }
}

void BM_ListPrint(benchmark::State& state) {
    Listendruck& w = listendruck();
    w.BefAuswahl_Click(ChooseAll);
    w.ComboMasken->setCurrentIndex(w.ComboMasken->findText(QStringLiteral("Liste4")));
    for (auto _ : state) {
        printer().setBackend(std::make_shared<RecordingBackend>());
        w.mnuListeDrucken_Click();
    }
}

BENCHMARK(BM_SubstringScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewChoiceByText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaskApplyAndPrintLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ListPrint)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    // The window is a widget.
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    QFile mask(DataFolder() + QStringLiteral("/Liste4.msk"));
    if (!mask.open(QIODevice::WriteOnly) || mask.write(cp1252::encode(kMask)) < 0) return 1;
    mask.close();
    setInstalledPrinters(QList<PrinterInfo>{
        {QStringLiteral("Testdrucker"), QStringLiteral("usb://test"), QStringLiteral("Test 1"), true}});
    // The print dialog is answered with OK, as a user who takes the preset.
    setModalHandler([](QWidget* form) {
        if (auto* dialog = qobject_cast<PrinterSet*>(form)) {
            dialog->TimerInit_Timer();
            dialog->befOk_Click();
        }
        return 0;
    });
    RecordList& liste = addressWindow().Liste();
    liste.setItems(records());
    liste.setListIndex(0);

    const bench::Times t = bench::runBenchmarks(argc, argv);
    std::printf("Neuwahl with a text filter / lower-case substring scan: %.2fx (goal at most 2x)\n",
                t.ratio("BM_NewChoiceByText", "BM_SubstringScan"));
    std::printf("list print through a four-line mask / MaskApply plus one text call per line: %.2fx (goal at "
                "most 3x)\n",
                t.ratio("BM_ListPrint/iterations:2", "BM_MaskApplyAndPrintLines/iterations:2"));
    // The window goes before the application object does.
    ListendruckUnload();
    PrinterSetUnload();
    return 0;
}
