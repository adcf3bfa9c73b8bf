// Envelopes, labels and lists on real print queues: a private cupsd whose
// queues keep every job as the PDF the program sent, read back with poppler,
// and the same prints through "PDF-Datei". Every word must stand within
// 0.5 mm of where the layout puts it, measured from the printable area the
// queue's PPD reports (a queue without unprintable border, as cups-pdf's, and
// one with a border on every side).
#include "PrintingFixture.h"
#include "env/ini/IniFile.h"
#include "platform/PrinterPdfFile.h"
#include "platform/TextBox.h"
#include "printing/AddressChoice.h"
#include "printing/LabelSheet.h"
#include "printing/Listendruck.h"
#include "support/PdfWords.h"
#include "support/PrivateCupsd.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr double kMmPerPt = 25.4 / 72;
constexpr double kTolerance = 0.5; // mm

// Where a print goes: a queue of the private cupsd, or "PDF-Datei".
struct Target {
    QString device;
    QPointF originMm; // the printable area's corner on the paper
};

std::unique_ptr<PrivateCupsd>& cupsd() {
    static std::unique_ptr<PrivateCupsd> server;
    return server;
}

const QString kBorderless = QStringLiteral("vz-randlos");
const QString kBordered = QStringLiteral("vz-rand");
const QMarginsF kBorderPt(12, 18, 14, 24); // left, top, right, bottom

std::vector<Target> targets() {
    return {{kBorderless, {0, 0}},
            {kBordered, {kBorderPt.left() * kMmPerPt, kBorderPt.top() * kMmPerPt}},
            {kPdfFilePrinterName, {0, 0}}};
}

// The first word of `text` in the layout, or nullptr.
const PdfWord* wordOf(const PdfLayout& layout, const QString& text) {
    for (const PdfWord& w : layout.words)
        if (w.text == text) return &w;
    return nullptr;
}

int countOf(const PdfLayout& layout, const QString& text) {
    int n = 0;
    for (const PdfWord& w : layout.words)
        n += w.text == text;
    return n;
}

class RealPrinterTest : public PrintingTest {
protected:
    static void SetUpTestSuite() {
        cupsd() = std::make_unique<PrivateCupsd>(
            QList<PrivateCupsd::Queue>{{kBorderless, QMarginsF()}, {kBordered, kBorderPt}});
        if (!cupsd()->start()) s_why = cupsd()->why();
    }
    static void TearDownTestSuite() { cupsd().reset(); }

    void SetUp() override {
        PrintingTest::SetUp();
        if (!s_why.isEmpty()) GTEST_SKIP() << "kein privater cupsd: " << s_why.toStdString();
        if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0)
            GTEST_SKIP() << "pdftotext fehlt (poppler-utils)";
        // The program's own printer list: the private queues and "PDF-Datei".
        setInstalledPrinters(std::nullopt);
        printer().reset();
        printer().setBackend(nullptr);
        onPrintDialog = [this](PrinterSet& d) {
            d.ComboDrucker->setCurrentIndex(d.ComboDrucker->findText(m_device));
            d.ComboRandX->setCurrentIndex(m_marginX);
            d.ComboRandY->setCurrentIndex(m_marginY);
        };
    }
    void TearDown() override {
        ListendruckUnload();
        scriptedDialogs().clear();
        PrintingTest::TearDown();
    }

    // Runs a print to the target and returns the PDFs it made: the new jobs
    // of a queue, or the one file of "PDF-Datei".
    QStringList printTo(const Target& t, const QString& name, const std::function<void()>& print) {
        m_device = t.device;
        const QStringList before = cupsd()->jobFiles();
        const QString file = dir() + u'/' + name + QStringLiteral(".pdf");
        scriptedDialogs().clear();
        if (t.device == kPdfFilePrinterName) scriptedDialogs().answerText(file);
        print();
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        if (t.device == kPdfFilePrinterName) {
            EXPECT_EQ(scriptedDialogs().pending(), 0);
            EXPECT_EQ(scriptedDialogs().calls().size(), 1u) << "one file asked for";
            return {file};
        }
        QStringList jobs = cupsd()->jobFiles();
        jobs.erase(jobs.begin(), jobs.begin() + before.size());
        return jobs;
    }

    // The words of several PDFs as one layout, pages counted on.
    static PdfLayout layoutOf(const QStringList& pdfs) {
        PdfLayout all;
        for (const QString& pdf : pdfs) {
            const PdfLayout one = PdfWordBoxes(pdf);
            const int pagesBefore = int(all.pagesMm.size());
            all.pagesMm.insert(all.pagesMm.end(), one.pagesMm.begin(), one.pagesMm.end());
            for (PdfWord w : one.words) {
                w.page += pagesBefore;
                all.words.push_back(w);
            }
        }
        return all;
    }

    void expectAt(const PdfLayout& layout, const QString& text, QPointF mm, const Target& t) {
        const PdfWord* w = wordOf(layout, text);
        ASSERT_NE(w, nullptr) << text.toStdString() << " fehlt auf " << t.device.toStdString();
        mm += t.originMm;
        EXPECT_NEAR(w->mm.left(), mm.x(), kTolerance) << text.toStdString() << " " << t.device.toStdString();
        EXPECT_NEAR(w->mm.top(), mm.y(), kTolerance) << text.toStdString() << " " << t.device.toStdString();
    }

    static inline QString s_why;
    QString m_device;
    int m_marginX = 0;
    int m_marginY = 0;
};

} // namespace

TEST_F(RealPrinterTest, TheC6EnvelopesBoxesStartWhereTheirMarginsSay) {
    records({recordlines::make({{1, QStringLiteral("Größe")}})});
    for (const Target& t : targets()) {
        SCOPED_TRACE(t.device.toStdString());
        UmschlagUnload();
        Umschlag& u = umschlag();
        ASSERT_EQ(u.EnvelopeSizeKey, QStringLiteral("16.2x11.4"));
        u.TxtAbsender->setText(QStringLiteral("Jörg Absender\r\nAm Hang 2"));
        u.TxtEmpfänger->setText(QStringLiteral("Erika Müßig\r\nÄußere Gasse 7\r\n12345 Musterstadt"));
        const QStringList pdfs = printTo(t, QStringLiteral("umschlag"), [&] { u.PulDrucken_Click(); });
        ASSERT_EQ(pdfs.size(), 1);
        const PdfLayout layout = layoutOf(pdfs);
        ASSERT_EQ(layout.pagesMm.size(), 1u);
        // The sender box starts at 5 / 15 mm, the recipient box at 65 / 50 mm.
        expectAt(layout, QStringLiteral("Jörg"), {5, 15}, t);
        expectAt(layout, QStringLiteral("Erika"), {65, 50}, t);
        const PdfWord* line2 = wordOf(layout, QStringLiteral("Äußere"));
        const PdfWord* line1 = wordOf(layout, QStringLiteral("Erika"));
        ASSERT_TRUE(line1 && line2) << "umlauts read back as written";
        EXPECT_NEAR(line2->mm.left(), line1->mm.left(), kTolerance);
        EXPECT_GT(line2->mm.top(), line1->mm.bottom() - kTolerance);
        EXPECT_EQ(countOf(layout, QStringLiteral("Müßig")), 1);
    }
}

TEST_F(RealPrinterTest, EveryLabelOfTheRunLandsOnceInItsCell) {
    writeFile(QStringLiteral("Etikett.msk"), "{001}\r\n{005}\r\n");
    QList<QString> lines;
    constexpr int kLabels = 30;
    for (int i = 1; i <= kLabels; ++i)
        lines << recordlines::make({{1, QStringLiteral("Jürgen%1").arg(i, 2, 10, QChar(u'0'))},
                                    {5, QStringLiteral("Köln%1").arg(i, 2, 10, QChar(u'0'))}});
    records(lines);
    m_marginX = 3; // the label run takes the dialog's margins as offsets, in mm
    m_marginY = 2;
    for (const Target& t : targets()) {
        SCOPED_TRACE(t.device.toStdString());
        writeFile(QStringLiteral("Etiketten.txt"),
                  "[Zweckform 3x8]\r\nLinker Seitenrand=4\r\nOberer Seitenrand=10\r\nHorizontalabstand=70\r\n"
                  "Vertikalabstand=37\r\nBreite=66\r\nHöhe=35\r\nEti pro Zeile=3\r\nEti pro Spalte=8\r\n"
                  "Aktuelle Position Zeile=2\r\nAktuelle Position Spalte=3\r\n");
        inifile::cacheDrop();
        ListendruckUnload();
        Listendruck& w = listendruck();
        w.ComboEtiTyp->setCurrentIndex(w.ComboEtiTyp->findText(QStringLiteral("Zweckform 3x8")));
        w.ComboEtiMasken->setCurrentIndex(w.ComboEtiMasken->findText(QStringLiteral("Etikett")));
        ASSERT_EQ(w.ComboEtiZeile->currentIndex(), 1);
        ASSERT_EQ(w.ComboEtiSpalte->currentIndex(), 2);
        w.BefAuswahl_Click(ChooseAll);
        const QStringList pdfs = printTo(t, QStringLiteral("etiketten"), [&] { w.mnuEti1Drucken_Click(); });
        // 19 cells left on the first sheet, 11 labels on the second.
        ASSERT_EQ(pdfs.size(), t.device == kPdfFilePrinterName ? 1 : 2);
        const PdfLayout layout = layoutOf(pdfs);
        ASSERT_EQ(layout.pagesMm.size(), 2u);
        int row = 2, column = 3, page = 1;
        for (int i = 1; i <= kLabels; ++i) {
            const QString name = QStringLiteral("Jürgen%1").arg(i, 2, 10, QChar(u'0'));
            const QString town = QStringLiteral("Köln%1").arg(i, 2, 10, QChar(u'0'));
            ASSERT_EQ(countOf(layout, name), 1) << name.toStdString();
            ASSERT_EQ(countOf(layout, town), 1) << town.toStdString();
            const QPointF cell(4 + 3 + (column - 1) * 70.0, 10 + 2 + (row - 1) * 37.0);
            EXPECT_EQ(wordOf(layout, name)->page, page) << name.toStdString();
            expectAt(layout, name, cell, t);
            const PdfWord* below = wordOf(layout, town);
            EXPECT_EQ(below->page, page);
            EXPECT_NEAR(below->mm.left(), cell.x() + t.originMm.x(), kTolerance) << town.toStdString();
            EXPECT_GT(below->mm.top(), wordOf(layout, name)->mm.bottom() - kTolerance);
            EXPECT_LT(below->mm.bottom(), cell.y() + t.originMm.y() + 35);
            if (++column > 3) {
                column = 1;
                if (++row > 8) {
                    row = 1;
                    ++page;
                }
            }
        }
        EXPECT_EQ(IniRead(LabelFilePath(), QStringLiteral("Zweckform 3x8"),
                          QStringLiteral("Aktuelle Position Zeile")) +
                      u'/' +
                      IniRead(LabelFilePath(), QStringLiteral("Zweckform 3x8"),
                              QStringLiteral("Aktuelle Position Spalte")),
                  QStringLiteral("%1/%2").arg(row).arg(column));
    }
}

// A queue that refuses jobs: the label run, whose sheets go to the spooler
// while it goes on, and the envelope, which waits for its job, both say so.
TEST_F(RealPrinterTest, AQueueThatRefusesJobsIsSaid) {
    writeFile(QStringLiteral("Etikett.msk"), "{001}\r\n");
    QList<QString> lines;
    for (int i = 1; i <= 30; ++i)
        lines << recordlines::make({{1, QStringLiteral("Name%1").arg(i)}});
    records(lines);
    writeFile(QStringLiteral("Etiketten.txt"),
              "[Zweckform 3x8]\r\nHorizontalabstand=70\r\nVertikalabstand=37\r\nEti pro Zeile=3\r\n"
              "Eti pro Spalte=8\r\n");
    inifile::cacheDrop();
    ASSERT_TRUE(cupsd()->setAccepting(kBorderless, false));
    m_device = kBorderless;
    const qsizetype jobsBefore = cupsd()->jobFiles().size();
    ListendruckUnload();
    Listendruck& w = listendruck();
    w.ComboEtiTyp->setCurrentIndex(w.ComboEtiTyp->findText(QStringLiteral("Zweckform 3x8")));
    w.ComboEtiMasken->setCurrentIndex(w.ComboEtiMasken->findText(QStringLiteral("Etikett")));
    w.BefAuswahl_Click(ChooseAll);
    w.mnuEti1Drucken_Click();
    EXPECT_FALSE(errors.isEmpty()) << "the refused sheets are said";
    for (const QString& e : errors)
        EXPECT_TRUE(e.endsWith(QStringLiteral("| 482"))) << e.toStdString();
    errors.clear();
    UmschlagUnload();
    umschlag().PulDrucken_Click();
    EXPECT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
    EXPECT_EQ(cupsd()->jobFiles().size(), jobsBefore);
    ASSERT_TRUE(cupsd()->setAccepting(kBorderless, true));
}

TEST_F(RealPrinterTest, TheListsLinesStartAtThePresetsLeftMargin) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001} in {005}\r\n");
    QList<QString> lines;
    constexpr int kAddresses = 100; // two pages
    for (int i = 1; i <= kAddresses; ++i)
        lines << recordlines::make({{1, QStringLiteral("Öztürk%1").arg(i, 2, 10, QChar(u'0'))},
                                    {5, QStringLiteral("Düren%1").arg(i, 2, 10, QChar(u'0'))}});
    records(lines);
    inifile::cacheDrop();
    for (const int margin : {10, 40}) {
        m_marginX = margin;
        m_marginY = 5;
        for (const Target& t : targets()) {
            SCOPED_TRACE(t.device.toStdString() + " RandX=" + std::to_string(margin));
            ListendruckUnload();
            Listendruck& w = listendruck();
            w.ComboMasken->setCurrentIndex(w.ComboMasken->findText(QStringLiteral("Liste_Standard")));
            w.BefAuswahl_Click(ChooseAll);
            w.TxtÜberschrift->setText(QStringLiteral("Kundenliste"));
            const QStringList pdfs = printTo(t, QStringLiteral("liste"), [&] { w.mnuListeDrucken_Click(); });
            const PdfLayout layout = layoutOf(pdfs);
            ASSERT_EQ(layout.pagesMm.size(), 2u);
            // A job per page on a queue, one file of both on "PDF-Datei".
            ASSERT_EQ(pdfs.size(), t.device == kPdfFilePrinterName ? 1 : 2);
            int headings = 0;
            for (const PdfWord& word : layout.words) {
                if (word.text != QStringLiteral("Kundenliste,")) continue;
                ++headings;
                EXPECT_NEAR(word.mm.left(), margin + t.originMm.x(), kTolerance) << "heading";
            }
            EXPECT_EQ(headings, 2);
            for (int i = 1; i <= kAddresses; ++i) {
                const QString name = QStringLiteral("Öztürk%1").arg(i, 2, 10, QChar(u'0'));
                const QString town = QStringLiteral("Düren%1").arg(i, 2, 10, QChar(u'0'));
                ASSERT_EQ(countOf(layout, name), 1) << name.toStdString();
                const PdfWord* first = wordOf(layout, name);
                EXPECT_NEAR(first->mm.left(), margin + t.originMm.x(), kTolerance) << name.toStdString();
                // The rest of the line follows its first word.
                const PdfWord* last = wordOf(layout, town);
                ASSERT_NE(last, nullptr) << town.toStdString();
                EXPECT_NEAR(last->mm.top(), first->mm.top(), kTolerance) << town.toStdString();
                EXPECT_GT(last->mm.left(), first->mm.right());
                EXPECT_LT(last->mm.left(), first->mm.right() + 10) << town.toStdString();
            }
        }
    }
}

// A top margin moves every line down by as much; the page still ends where
// the next address would no longer end above the bottom margin of 15 mm, so
// nothing reaches the margin or the paper's edge and no address is lost.
TEST_F(RealPrinterTest, AListWithATopMarginKeepsEveryAddressAboveTheBottomMargin) {
    writeFile(QStringLiteral("Liste_Standard.msk"), "{001} in {005}\r\n");
    constexpr int kAddresses = 200;
    constexpr double kBottomMarginMm = 15;
    QList<QString> lines;
    for (int i = 1; i <= kAddresses; ++i)
        lines << recordlines::make({{1, QStringLiteral("Name%1").arg(i, 3, 10, QChar(u'0'))},
                                    {5, QStringLiteral("Ort%1").arg(i, 3, 10, QChar(u'0'))}});
    records(lines);
    inifile::cacheDrop();
    m_marginX = 15;
    for (const int top : {0, 10, 20}) {
        m_marginY = top;
        for (const Target& t : {targets()[0], targets()[2]}) {
            SCOPED_TRACE(t.device.toStdString() + " RandY=" + std::to_string(top));
            ListendruckUnload();
            Listendruck& w = listendruck();
            w.ComboMasken->setCurrentIndex(w.ComboMasken->findText(QStringLiteral("Liste_Standard")));
            w.BefAuswahl_Click(ChooseAll);
            const PdfLayout layout =
                layoutOf(printTo(t, QStringLiteral("liste"), [&] { w.mnuListeDrucken_Click(); }));
            for (int i = 1; i <= kAddresses; ++i) {
                const QString name = QStringLiteral("Name%1").arg(i, 3, 10, QChar(u'0'));
                const QString town = QStringLiteral("Ort%1").arg(i, 3, 10, QChar(u'0'));
                ASSERT_EQ(countOf(layout, name), 1) << name.toStdString();
                ASSERT_EQ(countOf(layout, town), 1) << town.toStdString();
                const PdfWord* first = wordOf(layout, name);
                const PdfWord* last = wordOf(layout, town);
                EXPECT_EQ(first->page, last->page) << name.toStdString();
                const double end = layout.pagesMm[size_t(last->page - 1)].height() - kBottomMarginMm;
                EXPECT_LE(std::max(first->mm.bottom(), last->mm.bottom()), end) << name.toStdString();
                EXPECT_GE(first->mm.top(), top - kTolerance) << name.toStdString();
            }
        }
    }
}
