#include "services/ListPrint.h"
#include "env/ini/Ini.h"
#include "platform/Clock.h"
#include "platform/Printer.h"
#include "platform/PrinterRecording.h"
#include "platform/StepRunner.h"
#include "support/PdfWords.h"
#include "support/PrintQString.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

constexpr double kTwipsPerCm = 1440 / 2.54;

class ListPrintTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        printer().reset();
        printer().setBackend(rec);
        setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
        footer(QStringLiteral("1"));
    }
    void TearDown() override {
        printer().reset();
        footer(QStringLiteral("0"));
        VerzalenTest::TearDown();
    }
    static void footer(const QString& value) {
        IniWrite(QString(), QString(), QStringLiteral("Fusszeile"), value);
    }
    static StringListControl items(int n, const QString& stem = QStringLiteral("Zeile")) {
        StringListControl list;
        for (int i = 1; i <= n; ++i)
            list.AddItem(stem + u' ' + QString::number(i));
        return list;
    }
    QList<PrintOp> texts() const { return rec->ops(PrintOp::Text); }

    std::shared_ptr<RecordingBackend> rec = std::make_shared<RecordingBackend>();
};

} // namespace

TEST_F(ListPrintTest, OnePageWithBoldHeaderItemsAndFooter) {
    ListPrint(items(3), QStringLiteral("Logbuch - vom &[Datum] &[Zeit], Seite &[SEITE]"),
              QStringLiteral("Courier New"), 9, 1.5);
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(rec->pages(), 1);
    const QList<PrintOp> ops = texts();
    ASSERT_EQ(ops.size(), 5);
    EXPECT_EQ(ops[0].text, QStringLiteral("Logbuch - vom 05.03.2026 14:07, Seite 1"));
    EXPECT_TRUE(ops[0].font.bold());
    EXPECT_NEAR(ops[0].pos.y(), 0.5 * kTwipsPerCm, 1);
    EXPECT_NEAR(ops[0].pos.x(), 1.5 * kTwipsPerCm, 1);
    const double line = ops[2].pos.y() - ops[1].pos.y();
    EXPECT_NEAR(ops[1].pos.y() - ops[0].pos.y(), 2 * line, 2); // one empty line after the header
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(ops[i].text, QStringLiteral("Zeile %1").arg(i));
        EXPECT_FALSE(ops[i].font.bold());
        EXPECT_NEAR(ops[i].font.pointSizeF(), 9, 0.01);
    }
    EXPECT_EQ(ops[4].text, PrintFooterText());
    EXPECT_TRUE(ops[4].text.startsWith(QStringLiteral("Korvins-Verzalen ")));
    EXPECT_TRUE(ops[4].text.endsWith(QStringLiteral(" · Ausdruck vom 05.03.2026")));
    EXPECT_TRUE(ops[4].font.italic());
    EXPECT_NEAR(ops[4].font.pointSizeF(), 6, 0.01);
    EXPECT_GT(ops[4].pos.y(), 25 * kTwipsPerCm);
    EXPECT_FALSE(printer().FontItalic());
}

TEST_F(ListPrintTest, PagesNumberedAndLinesKeptClearOfTheFooter) {
    ListPrint(items(150), QStringLiteral("Liste, Seite &[Seite]"), QStringLiteral("Arial"), 12, 1);
    ASSERT_EQ(rec->pages(), 3);
    double footerTop = 0;
    for (const PrintOp& op : texts())
        if (op.text == PrintFooterText()) footerTop = op.pos.y();
    ASSERT_GT(footerTop, 0);
    int printed = 0;
    for (int page = 1; page <= 3; ++page) {
        const QStringList onPage = rec->texts(page);
        ASSERT_FALSE(onPage.isEmpty());
        EXPECT_EQ(onPage.first(), QStringLiteral("Liste, Seite %1").arg(page));
        for (const QString& t : onPage)
            printed += t.startsWith(QStringLiteral("Zeile"));
    }
    EXPECT_EQ(printed, 150);
    for (const PrintOp& op : texts()) {
        if (op.text.startsWith(QStringLiteral("Zeile"))) {
            EXPECT_LE(op.pos.y() + op.size.height(), footerTop + 0.5) << op.text.toStdString();
        }
    }
}

TEST_F(ListPrintTest, FontFallbacksLongLinesAndNoFooter) {
    footer(QStringLiteral("0"));
    StringListControl list;
    list.AddItem(QString(300, u'x'));
    ListPrint(list, QStringLiteral("K"), QString(), 0, 1);
    const QList<PrintOp> ops = texts();
    ASSERT_EQ(ops.size(), 2); // header and the one line, no footer
    EXPECT_EQ(ops[1].text.size(), 300);
    EXPECT_NEAR(ops[1].font.pointSizeF(), 10, 0.01);
    EXPECT_EQ(printer().FontName(), QStringLiteral("Arial"));
    rec->clear();
    ListPrint(list, QStringLiteral("K"), QStringLiteral("Arial"), 4, 1);
    EXPECT_NEAR(texts().value(1).font.pointSizeF(), 10, 0.01);
}

TEST_F(ListPrintTest, LineThatCannotBeHadIsSkippedAndNoted) {
    struct Unreadable : StringListControl {
        using StringListControl::StringListControl;
        QString List(int index) const override {
            if (index == 1) throw VbError(9, QStringLiteral("List(1)"));
            return StringListControl::List(index);
        }
    } list({QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")});
    QStringList notes;
    setQuietSkipSink([&](const VbError& e, const QString& context) {
        notes << QStringLiteral("%1 %2 %3").arg(context).arg(e.line()).arg(e.number());
    });
    ListPrint(list, QStringLiteral("Kopf"), QString(), 9, 1.5);
    setQuietSkipSink({});
    QStringList printed;
    for (const PrintOp& op : texts())
        printed << op.text;
    EXPECT_EQ(printed, (QStringList{QStringLiteral("Kopf"), QStringLiteral("eins"), QStringLiteral("drei"),
                                    PrintFooterText()}));
    EXPECT_EQ(rec->documentsEnded(), 1);
    EXPECT_EQ(notes, QStringList{QStringLiteral("ListPrint 6 9")});
}

TEST_F(ListPrintTest, EmptyListPrintsNothing) {
    ListPrint(StringListControl(), QStringLiteral("Kopf"), QString(), 9, 1.5);
    EXPECT_TRUE(rec->ops().isEmpty());
    EXPECT_EQ(rec->documentsEnded(), 0);
}

TEST_F(ListPrintTest, PdfReadBackShowsPageHeadersAndFooter) {
    const QString pdf = dir() + QStringLiteral("/liste.pdf");
    printer().printToPdf(pdf);
    ListPrint(items(120, QStringLiteral("Müller")), QStringLiteral("Adressen &[Datum], Seite &[Seite]"),
              QStringLiteral("Arial"), 11, 1.5);
    const QString text = PdfText(pdf);
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2) << text.toStdString();
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Adressen 05.03.2026, Seite 1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Adressen 05.03.2026, Seite 2")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Müller 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Müller 120")));
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Ausdruck vom 05.03.2026")));
}

TEST_F(ListPrintTest, PrinterFontsAndPrinterChoice) {
    StringListControl list({QStringLiteral("alt")});
    ListPrinterFonts(list);
    EXPECT_EQ(list.ListCount(), printer().FontCount());
    EXPECT_GT(list.ListCount(), 0);
    EXPECT_EQ(list.List(0), printer().Fonts(0));

    setInstalledPrinters(QList<PrinterInfo>{{QStringLiteral("Büro"), {}, {}, true},
                                            {QStringLiteral("Etiketten"), {}, {}, false},
                                            {QStringLiteral("ETIKETTEN"), QStringLiteral("usb"), {}, false}});
    printer().reset();
    EXPECT_TRUE(PrinterSelect(QStringLiteral("etiketten")));
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("ETIKETTEN"));
    EXPECT_EQ(printer().Port(), QStringLiteral("usb"));
    EXPECT_FALSE(PrinterSelect(QStringLiteral("Fax")));
    EXPECT_EQ(printer().DeviceName(), QStringLiteral("ETIKETTEN"));
    setInstalledPrinters(std::nullopt);
}
