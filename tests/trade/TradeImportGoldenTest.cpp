// The trade import over the synthetic pages of tests/fixtures/trade/cases:
// each case's page goes onto the real clipboard, its dialogs are answered as
// its case.txt says, and the dialogs shown, every field of the address made
// and the pages opened must match expected.txt byte for byte.
#include "TradeFixture.h"
#include "trade/TradeImport.h"

#include <QDir>
#include <QFile>

namespace {

// A file that cannot be read gives an empty text. A missing expected.txt therefore shows up as a
// difference in the comparison instead of stopping the run.
QString readUtf8(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Keeps a dialog text of several lines on one line of the result, which is compared line by line.
QString escaped(QString text) {
    text.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    return text;
}

} // namespace

// All cases share one SetUp, so the loop itself must reset the list, the dialogs and the opened
// pages before each import; otherwise one case would leak into the next.
TEST_F(TradeTest, ImportGoldenCases) {
    const QDir cases(fixture(QStringLiteral("cases")));
    const QStringList names = cases.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // A wrong fixture path would otherwise pass without a single case.
    ASSERT_FALSE(names.isEmpty());
    // When set, the results are also written below this folder in the layout of the cases; the
    // comparison still runs against the fixtures.
    const QString out = qEnvironmentVariable("VERZALEN_TRADE_GOLDEN_OUT");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // An earlier address of another deal, which must stay as it is.
        const QString earlier = recordlines::make({{0, QStringLiteral("Kunde")}, {1, QStringLiteral("Alt")}});
        main->Liste().Clear();
        main->Liste().AddItem(earlier);
        main->Liste().setListIndex(0);
        scriptedDialogs().clear();
        int kind = 0;
        for (const QString& line :
             readUtf8(cases.filePath(name + QStringLiteral("/case.txt"))).split(u'\n')) {
            // The numbers passed to mid are the lengths of the prefixes. "dialog cancel" must be
            // the whole line, so case.txt needs plain "\n" line ends. Answers have to be queued
            // before the import starts.
            if (line.startsWith(QStringLiteral("kind "))) kind = line.mid(5).toInt();
            if (line.startsWith(QStringLiteral("dialog answer ")))
                scriptedDialogs().answer(line.mid(14).toInt());
            if (line.startsWith(QStringLiteral("dialog text "))) scriptedDialogs().answerText(line.mid(12));
            if (line == u"dialog cancel") scriptedDialogs().cancel();
        }
        urls.clear();
        clipboard(readUtf8(cases.filePath(name + QStringLiteral("/page.txt"))));
        mnuImpPrg_Click(kind);

        QString got;
        for (const DialogCall& c : scriptedDialogs().calls())
            got += QStringLiteral("dialog ") + c.kind + u'|' + QString::number(c.style) + u'|' + c.title +
                   u'|' + escaped(c.text) + u'\n';
        EXPECT_EQ(main->Liste().List(0), earlier);
        got += QStringLiteral("addresses ") + QString::number(main->Liste().ListCount()) + u'\n';
        // A new address is appended, so it is the last one; without one the result has no field
        // lines.
        if (main->Liste().ListCount() > 1) {
            const QStringList fields = main->Liste().List(main->Liste().ListCount() - 1).split(u'\t');
            // value(i) is empty beyond the last field, so a short record still prints all 36
            // lines.
            for (int i = 0; i < 36; ++i)
                got += QStringLiteral("field %1=").arg(i, 2, 10, QLatin1Char('0')) + fields.value(i) + u'\n';
        }
        for (const QString& u : urls)
            got += QStringLiteral("opened ") + u + u'\n';
        // An answer left over means that a dialog the case expects was not shown.
        EXPECT_EQ(scriptedDialogs().pending(), 0);
        if (!out.isEmpty()) {
            QDir().mkpath(out + u'/' + name);
            QFile f(out + u'/' + name + QStringLiteral("/expected.txt"));
            if (f.open(QIODevice::WriteOnly)) f.write(got.toUtf8());
        }
        const QString expected = readUtf8(cases.filePath(name + QStringLiteral("/expected.txt")));
        const QStringList want = expected.split(u'\n');
        const QStringList have = got.split(u'\n');
        // Runs to the longer of both lists, with missing lines read as empty, so a result that
        // stops early is noticed too.
        for (qsizetype i = 0; i < std::max(want.size(), have.size()); ++i)
            if (want.value(i) != have.value(i)) {
                ADD_FAILURE() << "line " << i + 1 << ": expected \"" << want.value(i).toStdString()
                              << "\" got \"" << have.value(i).toStdString() << "\"";
                // One extra line shifts all that follow, so just the first difference of a case is
                // reported.
                break;
            }
    }
}
