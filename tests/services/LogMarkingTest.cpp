// The panels, the detail view, the keyword pattern and the range message of
// the log viewer's marking.
#include "services/LogMarking.h"
#include "platform/VbRuntime.h"
#include "support/TestEnv.h"

#include <QSet>

namespace {

struct Entries {
    QStringList texts;
    QSet<int> marked;
    LogListView view(int current) const {
        LogListView v;
        v.count = int(texts.size());
        v.current = current;
        v.text = [this](int i) { return texts.at(i); };
        v.marked = [this](int i) { return marked.contains(i); };
        v.markedCount = int(marked.size());
        return v;
    }
};

QDateTime at(const char* text) {
    return CDate(QString::fromLatin1(text));
}

} // namespace

TEST(LogMarking, PanelsFollowTheCurrentEntryAndTheMarking) {
    Entries e;
    for (int i = 0; i < 1500; ++i)
        e.texts << Format(at("01.03.2026 10:00:00").addSecs(i * 60), QStringLiteral("dd.mm.yyyy hh:nn:ss")) +
                       QStringLiteral("  Eintrag");
    e.marked = {0, 2};
    const QDateTime now = at("01.03.2026 12:02:00");
    const LogPanelTexts p = LogPanels(e.view(2), 3000, now);
    EXPECT_EQ(p.position, QStringLiteral(" Pos: 3 "));
    EXPECT_EQ(p.marked, QStringLiteral(" Markiert: 2 "));
    EXPECT_EQ(p.markedTip, QStringLiteral("Markiert: 0,1% der angezeigten Liste / 0,1% des Logbuchs"));
    EXPECT_EQ(p.age, QStringLiteral(" Alter: 2,0 Stunden "));
    EXPECT_EQ(p.span, QStringLiteral(" Spanne: 2,0 Minuten "));
    EXPECT_EQ(p.spanTip, QStringLiteral("Spannweite der markierten Einträge"));

    e.marked = {5};
    const LogPanelTexts whole = LogPanels(e.view(5), 1500, now);
    EXPECT_EQ(whole.spanTip, QStringLiteral("Spannweite der angezeigten Liste"));
    EXPECT_EQ(whole.span, QStringLiteral(" Spanne: 25 Stunden "));

    // The overflow marker holds no date: neither age nor span.
    e.texts[0] = QStringLiteral("...");
    const LogPanelTexts full = LogPanels(e.view(0), 1500, now);
    EXPECT_EQ(full.age, QStringLiteral(" "));
    EXPECT_EQ(full.span, QStringLiteral(" "));
    EXPECT_EQ(full.spanTip, QString());

    // A word before a date within the first 19 characters: its midnight ages.
    e.texts[3] = QStringLiteral("Neu 01.03.2026 Text");
    EXPECT_EQ(LogPanels(e.view(3), 1500, at("02.03.2026 00:00:00")).age,
              QStringLiteral(" Alter: 24 Stunden "));
    // The future shows its distance.
    EXPECT_EQ(LogPanels(e.view(1), 1500, at("01.03.2026 09:01:00")).age,
              QStringLiteral(" Alter: 1,0 Stunden "));

    Entries none;
    const LogPanelTexts empty = LogPanels(none.view(-1), 0, now);
    EXPECT_EQ(empty.position, QStringLiteral(" Pos: 0 "));
    EXPECT_EQ(empty.marked, QStringLiteral(" Markiert: 0 "));
    EXPECT_EQ(empty.markedTip, QString());
    EXPECT_EQ(empty.age, QStringLiteral(" "));
    EXPECT_EQ(empty.span, QStringLiteral(" "));
}

TEST(LogMarking, DetailViewBreaksTheEntryAtItsSeparators) {
    EXPECT_EQ(
        LogEntryDetail(QStringLiteral("17.12.2026 09:00:00  Newsletter / Kunden / 12 / A=B, c. D")),
        QStringLiteral("Eintrag vom\r\n17.12.2026 09:00:00\r\n\r\n17.12.2026 09:00:00  Newsletter\r\nKunden"
                       "\r\n12\r\nA\r\nB\r\nc.\r\nD"));
    EXPECT_EQ(LogEntryDetail(QStringLiteral("kurz, ohne Datum. x")), QStringLiteral("kurz, ohne Datum. x"));
    EXPECT_EQ(LogEntryDetail(QStringLiteral("kein Datum\tFeld, zwei. drei _ vier")),
              QStringLiteral("kein Datum\r\nFeld, zwei. drei\r\nvier"));
}

TEST(LogMarking, KeywordStarsAtTheEndsChangeNothing) {
    EXPECT_EQ(LogKeywordPattern(QStringLiteral("**News*")), QStringLiteral("*news*"));
    EXPECT_EQ(LogKeywordPattern(QStringLiteral("Newsletter versenden")),
              QStringLiteral("*newsletter versenden*"));
    EXPECT_EQ(LogKeywordPattern(QString()), QStringLiteral("**"));
    EXPECT_EQ(LogKeywordPattern(QStringLiteral("[Setup")), QStringLiteral("*[[]setup*"));
    EXPECT_TRUE(Like(QStringLiteral("a newsletter versenden b"),
                     LogKeywordPattern(QStringLiteral("*NEWSLETTER versenden"))));
    EXPECT_FALSE(Like(QStringLiteral("versenden newsletter"),
                      LogKeywordPattern(QStringLiteral("Newsletter versenden"))));
}

TEST(LogMarking, RangeOfTheMarkedEntries) {
    EXPECT_EQ(
        LogMarkedRangeText({QStringLiteral("01.03.2026 10:01:00  c"), QStringLiteral("ohne Datum"),
                            QStringLiteral("01.03.2026 10:00:00  a"),
                            QStringLiteral("01.03.2026 10:00:30  b"), QStringLiteral("Neu 01.03.2026 x")}),
        QStringLiteral(
            "3 markierte Eintragungen gefunden.~~Der Bereich~01.03.2026 10:00:00 - 01.03.2026 "
            "10:01:00~umfasst 60 Sekunden.~~~Das entspricht 60 Sekunden/2 = 30 Sekunden je Eintrag"));
    EXPECT_FALSE(LogMarkedRangeText(
        {QStringLiteral("01.03.2026 10:00:00  a"), QStringLiteral("..."), QStringLiteral("x")}));
}
