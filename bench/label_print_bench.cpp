// The label run of the list printing window on 32,000 generated addresses,
// a 3 x 8 sheet, through the real command (mask, cell layout, next free cell
// in Etiketten.txt, print document):
// - to "PDF-Datei", one file of 1,334 pages, against a plain QPdfWriter
//   drawing the same texts at the same places;
// - to a held queue of a private cupsd, a job per sheet, against submitting
//   the same number of one-page PDFs to that queue.
// The ratios are printed after the table.
#include "AddressGenerator.h"
#include "BenchDialogs.h"
#include "BenchFolders.h"
#include "BenchTimes.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/Printer.h"
#include "platform/PrinterFonts.h"
#include "platform/PrinterPdfFile.h"
#include "printing/AddressChoice.h"
#include "printing/LabelSheet.h"
#include "printing/LabelText.h"
#include "printing/Listendruck.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/PrinterSet.h"
#include "support/PdfWords.h"
#include "support/PrivateCupsd.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <cups/cups.h>

#include <cstdio>
#include <memory>

namespace {

// 32,000 labels at 24 a sheet fill 1,333 sheets and leave 8 for one more: (32000 + 23) / 24 = 1334
// in integer division.
constexpr int kAddresses = 32000;
// Columns, rows and pitches are repeated as plain numbers in the Etiketten.txt text that main
// writes, and the page counts use 23 and 24 directly. A change of the sheet has to be made in all
// these places.
constexpr int kColumns = 3;
constexpr int kRows = 8;
constexpr double kPitchX = 70;
constexpr double kPitchY = 37;
const QString kType = QStringLiteral("Zweckform 3x8");
const QString kMask = QStringLiteral("Etikett");
const QString kQueue = QStringLiteral("vz-bench");

const QStringList& records() {
    static const QStringList r = bench::generateRecords(kAddresses);
    return r;
}

// What the run prints on each label, made once: the baseline draws it.
const QList<QStringList>& labelLines() {
    // Built at the first call and never again, so the mask file has to be written before that.
    // Each entry holds one label's text, cut at its line ends.
    static const QList<QStringList> lines = [] {
        QList<QStringList> out;
        for (const QString& record : records())
            out << LabelTextOf(kMask, record).split(QStringLiteral("\r\n"));
        return out;
    }();
    return lines;
}

// Shared by the baseline, the answer to the save dialog and the page count. Each run replaces the
// file of the one before, so the pages must be counted before another run writes.
QString pdfPath() {
    return QDir::tempPath() + QStringLiteral("/etiketten.pdf");
}

std::unique_ptr<PrivateCupsd>& cupsd() {
    static std::unique_ptr<PrivateCupsd> server;
    return server;
}

// The last argument, 1, purges the jobs instead of merely cancelling them, so their files go too.
// queueJobsCheck counts the job files and would otherwise find those of earlier runs.
void purgeJobs() {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, kQueue.toUtf8().constData(), CUPS_JOBID_ALL, 1);
}

// Gives -1 when pdfinfo can't be started, needs more than 60 seconds or prints no page count. No
// expected count equals -1, so each of these fails the check.
int pdfPages(const QString& path) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(60000)) return -1;
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = pages.match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The device the print dialog chooses.
QString& chosenDevice() {
    static QString device;
    return device;
}

void labelRun() {
    // The run keeps the next free cell in this file. After 32,000 labels the last sheet has 8
    // taken, so the next run would begin at row 3, column 3. Starting again at 1/1 keeps the
    // labels in the baseline's cells.
    IniWrite(LabelFilePath(), kType, QStringLiteral("Aktuelle Position Zeile"), QStringLiteral("1"));
    IniWrite(LabelFilePath(), kType, QStringLiteral("Aktuelle Position Spalte"), QStringLiteral("1"));
    Listendruck& w = listendruck();
    // findText gives -1 for a text that isn't in the box, which would clear the choice. The type
    // and the mask must therefore be known to the window under exactly these names.
    w.ComboEtiTyp->setCurrentIndex(w.ComboEtiTyp->findText(kType));
    w.ComboEtiMasken->setCurrentIndex(w.ComboEtiMasken->findText(kMask));
    w.BefAuswahl_Click(ChooseAll);
    // The print command asks for the printer through a modal dialog. The handler set in main
    // answers it with chosenDevice(), so that has to be set before labelRun is called.
    w.mnuEti1Drucken_Click();
}

// The same texts at the same places: each label's lines one under the other
// from its cell's corner, a new page after 24 labels.
void BM_QPdfWriterBaseline(benchmark::State& state) {
    for (auto _ : state) {
        QPdfWriter writer(pdfPath());
        // Resolution and page layout come before the painter starts the first page. With zero
        // margins the origin is the corner of the paper, and 1200 / 25.4 gives about 47.2 dots per
        // mm.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        QFont f(printerFontFamily(QStringLiteral("Arial")));
        f.setPointSizeF(10);
        p.setFont(f);
        // Passing the writer makes the metrics count in its dots; without it they would be in
        // screen units and the lines would nearly coincide.
        const QFontMetricsF m(f, &writer);
        const double dotsPerMm = writer.resolution() / 25.4;
        int cell = 0;
        for (const QStringList& lines : labelLines()) {
            // The page is turned before the 25th label, not after the 24th, so a count that
            // divides evenly by 24 leaves no empty page at the end.
            if (cell == kColumns * kRows) {
                writer.newPage();
                cell = 0;
            }
            // Cells are counted row by row: cell 4 is column 1, row 1, so its corner lies 70 mm
            // from the left and 37 mm from the top.
            const QPointF corner((cell % kColumns) * kPitchX * dotsPerMm,
                                 (cell / kColumns) * kPitchY * dotsPerMm);
            // drawText takes the baseline of the text, so the first line is moved down by the
            // ascent to lie inside its cell.
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(corner + QPointF(0, m.ascent() + i * m.height()), lines.at(i));
            ++cell;
        }
        p.end();
    }
}

void BM_LabelRunToPdfFile(benchmark::State& state) {
    chosenDevice() = kPdfFilePrinterName;
    for (auto _ : state)
        labelRun();
    if (pdfPages(pdfPath()) != (kAddresses + 23) / 24) state.SkipWithError("wrong page count");
}

// A one-page PDF of a sheet, as the run sends each; made once.
QString onePagePdf() {
    static const QString path = [] {
        const QString out = QDir::tempPath() + QStringLiteral("/blatt.pdf");
        QPdfWriter writer(out);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        QPainter p(&writer);
        const double dotsPerMm = writer.resolution() / 25.4;
        for (int cell = 0; cell < kColumns * kRows; ++cell) {
            const QStringList& lines = labelLines().at(cell);
            const QPointF corner((cell % kColumns) * kPitchX * dotsPerMm,
                                 (cell / kColumns) * kPitchY * dotsPerMm);
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(corner + QPointF(0, 50 + i * 50), lines.at(i));
        }
        // The painter and then the writer are destroyed as the lambda returns, which completes the
        // file before anyone receives its path.
        return out;
    }();
    return path;
}

void BM_SubmitOnePagePdfs(benchmark::State& state) {
    // This call creates the PDF, so it stays in front of the timed loop.
    const QByteArray file = QFile::encodeName(onePagePdf());
    const QByteArray queue = kQueue.toUtf8();
    for (auto _ : state) {
        // cupsPrintFile returns the job number, and 0 when the job was not accepted.
        for (int sheet = 0; sheet < (kAddresses + 23) / 24; ++sheet)
            if (cupsPrintFile(queue.constData(), file.constData(), "Verzalen", 0, nullptr) == 0)
                state.SkipWithError("cupsPrintFile");
        // Clearing the queue is not part of submitting and is kept out of the time.
        state.PauseTiming();
        purgeJobs();
        state.ResumeTiming();
    }
}

// One job per sheet, each a whole one-page PDF; the first and the last job
// read back with the first and the last label, and the middle one with a
// full sheet of labels.
QString queueJobsCheck(int sheets) {
    const QStringList jobs = cupsd()->jobFiles();
    if (jobs.size() != sheets) return QStringLiteral("%1 jobs for %2 sheets").arg(jobs.size()).arg(sheets);
    for (const QString& job : jobs) {
        QFile f(job);
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("%1 unreadable").arg(job);
        const QByteArray bytes = f.readAll();
        // The newline after "/Count 1" matters: without it a document of 12 pages would pass too.
        if (!bytes.startsWith("%PDF-") || !bytes.trimmed().endsWith("%%EOF") || !bytes.contains("/Count 1\n"))
            return QStringLiteral("%1 is no whole one-page PDF").arg(job);
    }
    // The font joins "ffl" into one glyph, which reads back as one character.
    const auto text = [&](int sheet) {
        return PdfText(jobs.at(sheet)).normalized(QString::NormalizationForm_KC);
    };
    if (!text(0).contains(labelLines().front().front())) return QStringLiteral("first label missing");
    if (!text(sheets - 1).contains(labelLines().back().front())) return QStringLiteral("last label missing");
    int labels = 0;
    // Only lines with a five-digit number followed by a space count, which are the lines with
    // postcode and town. Gaps of three spaces separate the labels side by side, so a full row
    // gives 3 and eight rows give 24.
    for (const QString& line : text(sheets / 2).split(u'\n'))
        labels += int(line.split(QStringLiteral("   "), Qt::SkipEmptyParts).size()) *
                  (line.contains(QRegularExpression(QStringLiteral("\\b\\d{5} "))) ? 1 : 0);
    if (labels != kColumns * kRows) return QStringLiteral("%1 labels on the middle sheet").arg(labels);
    return {};
}

void BM_LabelRunToHeldQueue(benchmark::State& state) {
    chosenDevice() = kQueue;
    for (auto _ : state) {
        labelRun();
        // Reading back over a thousand job files would swamp the measurement, so check and purge
        // run with the clock stopped.
        state.PauseTiming();
        const QString why = queueJobsCheck((kAddresses + 23) / 24);
        purgeJobs();
        state.ResumeTiming();
        if (!why.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            state.SkipWithError(qPrintable(why));
            // SkipWithError doesn't leave a range-based loop by itself.
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const bench::WidgetRun run(argc, argv);
    QDir().mkpath(DataFolder());
    // The text is written as Windows-1252, which matters for names such as {Straße} and Höhe. A
    // file that can't be opened or written gives false, and main ends with 1.
    const auto write = [](const QString& name, const QString& text) {
        QFile f(DataFolder() + u'/' + name);
        return f.open(QIODevice::WriteOnly) && f.write(cp1252::encode(text)) >= 0;
    };
    if (!write(kMask + QStringLiteral(".msk"),
               QStringLiteral("{Vorname} {Nachname}\r\n{Straße}\r\n{PLZ} {Ort}\r\n")) ||
        !write(QStringLiteral("Etiketten.txt"),
               QStringLiteral("[%1]\r\nLinker Seitenrand=0\r\nOberer Seitenrand=0\r\nHorizontalabstand=70\r\n"
                              "Vertikalabstand=37\r\nBreite=70\r\nHöhe=37\r\nEti pro Zeile=3\r\n"
                              "Eti pro Spalte=8\r\n")
                   .arg(kType)))
        return 1;
    // Etiketten.txt was written past the INI functions, and the cache doesn't ask the file system
    // at each read. Dropping it makes the next read see the new content.
    inifile::cacheDrop();
    cupsd() = std::make_unique<PrivateCupsd>(QList<PrivateCupsd::Queue>{{kQueue, QMarginsF()}});
    // Without a server the PDF benchmarks still run; only the two queue benchmarks are not
    // registered.
    const bool queue = cupsd()->start();
    if (!queue)
        std::printf("kein privater cupsd (%s): the queue benchmarks are left out\n",
                    qPrintable(cupsd()->why()));
    setInstalledPrinters(std::nullopt);
    printer().reset();

    // Every message is answered with OK, and the save dialog returns the path where pdfPages later
    // looks.
    class PdfAnswer : public bench::AnsweringDialogs {
    public:
        PdfAnswer() : AnsweringDialogs([](int) { return vbOK; }) {}
        std::optional<QString> saveFile(const FileDialogRequest&) override { return pdfPath(); }
    };
    setDialogs(std::make_unique<PdfAnswer>());
    // Stands in for the user at modal windows. The printer dialog's timer step is called by hand
    // before the device is looked up in its box, then OK is pressed. chosenDevice() is read at
    // each call, so one handler serves both targets.
    setModalHandler([](QWidget* form) {
        if (auto* dialog = qobject_cast<PrinterSet*>(form)) {
            dialog->TimerInit_Timer();
            dialog->ComboDrucker->setCurrentIndex(dialog->ComboDrucker->findText(chosenDevice()));
            dialog->befOk_Click();
        }
        return 0;
    });
    RecordList& liste = addressWindow().Liste();
    liste.setItems(records());
    liste.setListIndex(0);
    // Expands the mask for all records now, so that the baseline's time covers only the drawing.
    labelLines();

    // Registered here and not at namespace scope, because the queue benchmarks depend on whether
    // cupsd started. Iterations(1) adds "/iterations:1" to the names, and the lookups below must
    // carry the same suffix.
    BENCHMARK(BM_QPdfWriterBaseline)->Unit(benchmark::kMillisecond)->Iterations(1);
    BENCHMARK(BM_LabelRunToPdfFile)->Unit(benchmark::kMillisecond)->Iterations(1);
    if (queue) {
        BENCHMARK(BM_SubmitOnePagePdfs)->Unit(benchmark::kMillisecond)->Iterations(1);
        BENCHMARK(BM_LabelRunToHeldQueue)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
    const bench::Times t = bench::runBenchmarksByMedians(argc, argv, 3);
    // at() throws for a missing name, so count() is asked first. A benchmark left out by a filter
    // shows as 0 seconds.
    const double pdfMs = t.real.count("BM_LabelRunToPdfFile/iterations:1_median")
                             ? t.real.at("BM_LabelRunToPdfFile/iterations:1_median")
                             : 0;
    std::printf("label run to PDF-Datei / QPdfWriter with the same texts: %.2fx (goal at most 2x), "
                "%.1f s (goal under 5 s)\n",
                t.ratio("BM_LabelRunToPdfFile/iterations:1", "BM_QPdfWriterBaseline/iterations:1"),
                pdfMs / 1000);
    if (queue) {
        const double queueMs = t.real.count("BM_LabelRunToHeldQueue/iterations:1_median")
                                   ? t.real.at("BM_LabelRunToHeldQueue/iterations:1_median")
                                   : 0;
        std::printf("label run to a held queue / submitting as many one-page PDFs: %.2fx\n",
                    t.ratio("BM_LabelRunToHeldQueue/iterations:1", "BM_SubmitOnePagePdfs/iterations:1"));
        std::printf("label run to a held queue / the same run to PDF-Datei: %.2fx (goal at most 2x), "
                    "%.1f s (goal under 5 s)\n",
                    t.ratio("BM_LabelRunToHeldQueue/iterations:1", "BM_LabelRunToPdfFile/iterations:1"),
                    queueMs / 1000);
    }
    // Windows and printer backends are released before the server they may still be using. cupsd()
    // is a function static and would otherwise live on until after main.
    ListendruckUnload();
    PrinterSetUnload();
    printer().releaseBackends();
    cupsd().reset();
    return 0;
}
