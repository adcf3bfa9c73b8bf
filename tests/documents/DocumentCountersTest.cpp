// The counters set by hand: which answer stores what, and which section
// each entry edits.
#include "documents/DocumentCounters.h"
#include "DocumentFixture.h"

#include <QAction>

namespace {

class DocumentCountersTest : public DocumentTest {};

TEST_F(DocumentCountersTest, CounterEntryAnswers) {
    const struct {
        const char* answer;
        const char* stored;
    } cases[] = {{"12,5", "12"},
                 {"7", "7"},
                 {"0", "3"},
                 {"-3", "3"},
                 {"", "3"},
                 {"abc", "3"},
                 {"16777217", "16777217"},
                 {"1.5", "2"},
                 {"9223372036854775807", "9223372036854775807"},
                 {"99999999999999999999", "3"}};
    for (const auto& c : cases) {
        settings(QStringLiteral("[def]\r\nDocNummer=3\r\n"));
        auto d = dialog();
        scriptedDialogs().clear();
        scriptedDialogs().answerText(QString::fromUtf8(c.answer));
        d->mnuCounter_Click(0);
        EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QString::fromUtf8(c.stored))
            << c.answer;
        EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Zähler bearbeiten"));
        EXPECT_EQ(scriptedDialogs().calls()[0].text,
                  QStringLiteral("Bitte einen neuen Wert für den Zähler\r\nDokument-Nr\r\nfestlegen."));
    }
}

TEST_F(DocumentCountersTest, RunningNumberAnswers) {
    const struct {
        const char* answer;
        const char* stored;
    } cases[] = {{"1.5", "1.5"}, {"0.9", "8"}, {"250", "250"}, {"", "8"}, {"16777217", "16777217"}};
    for (const auto& c : cases) {
        settings(QStringLiteral("[def]\r\nDocNummer=8\r\nDocName={Nr:00000}\r\n"));
        auto d = dialog();
        scriptedDialogs().clear();
        scriptedDialogs().answerText(QString::fromUtf8(c.answer));
        d->mnuSetupDocNr_Click();
        EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QString::fromUtf8(c.stored))
            << c.answer;
        EXPECT_EQ(scriptedDialogs().calls()[0].title, QStringLiteral("Lfd. Dokumenten-Nummern ändern"));
        if (QByteArray(c.answer) == "250") {
            EXPECT_EQ(d->txtDatei->Text(), QStringLiteral("00250"));
        }
    }
}

TEST_F(DocumentCountersTest, EachEntryEditsItsOwnSection) {
    settings(QStringLiteral("[def]\r\nDocNummer=4\r\n[Tester]\r\nDocNummer=40\r\n"
                            "[Bedingter Zähler 02]\r\nBedingung=rechnung\r\nZähler=5\r\n"));
    auto d = dialog();
    ASSERT_EQ(d->CounterSection, QStringLiteral("Tester"));
    scriptedDialogs().answerText(QStringLiteral("77"));
    d->mnuSetupDocNr_Click();
    scriptedDialogs().answerText(QStringLiteral("11"));
    d->mnuCounter_Click(0);
    scriptedDialogs().answerText(QStringLiteral("9"));
    d->mnuCounter_Click(2);
    EXPECT_EQ(ini(QStringLiteral("Tester"), QStringLiteral("DocNummer")), QStringLiteral("77"));
    EXPECT_EQ(ini(QStringLiteral("def"), QStringLiteral("DocNummer")), QStringLiteral("11"));
    EXPECT_EQ(ini(QStringLiteral("Bedingter Zähler 02"), QStringLiteral("Zähler")), QStringLiteral("9"));
    EXPECT_EQ(scriptedDialogs().calls()[0].text, QStringLiteral("Geben Sie bitte die Dokumenten-Nummer an."));
    EXPECT_EQ(
        scriptedDialogs().calls()[2].text,
        QStringLiteral("Bitte einen neuen Wert für den Zähler\r\nBedingter Zähler 2 rechnung\r\nfestlegen."));
    // The menu shows the new values.
    EXPECT_EQ(d->mnuCounter[0]->text(), QStringLiteral("Dokument-&Nr / 000011"));
    EXPECT_EQ(d->mnuCounter[2]->text(), QStringLiteral("Bedingter Zähler &2  rechnung / 000009"));
}

TEST(DocumentCounterRulesTest, NamesAndSections) {
    EXPECT_EQ(CounterNameOf(QStringLiteral("Dokument-&Nr / 000012")), QStringLiteral("Dokument-Nr"));
    EXPECT_EQ(CounterSectionOf(0), QStringLiteral("Def"));
    EXPECT_EQ(CounterSectionOf(9), QStringLiteral("Bedingter Zähler 09"));
    EXPECT_EQ(CounterKeyOf(3), QStringLiteral("Zähler"));
}

} // namespace
