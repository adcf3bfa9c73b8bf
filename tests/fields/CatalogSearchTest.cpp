// The catalogue searches over every catalogue of a kind with wildcards, the
// hit limits of the message, the stored term; and Ctrl+G walking back through
// the addresses shown, past deleted ones.
#include "fields/CatalogSearch.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Codec.h"
#include "platform/StatusBarPanels.h"
#include "platform/TextBox.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "support/FolderRedirect.h"
#include "support/PrintQString.h"
#include "support/RecordLines.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestFiles.h"

#include <QDir>

namespace {

// The fixture lays out a small catalogue folder with two town files and one dialling code file,
// written as raw Windows-1252 bytes. The search tests run over that folder directly or through the
// menu commands, with scripted dialogs giving the terms and answers. Hits come back as one string
// in which "~" ends each line, and each line begins with the catalogue's name without its country.
// The last test leaves the catalogues alone and steps back through the history list of the address
// window.
class CatalogSearchTest : public VerzalenTest {
protected:
    void SetUp() override {
        VerzalenTest::SetUp();
        m_folders.under(dir());
        // Asked for only after the redirect, so that the catalogues land in the test's own folder.
        m_folder = DataFolder() + QStringLiteral("/Kataloge");
        QDir().mkpath(m_folder);
        write(QStringLiteral("Plz_Ort-D.txt"),
              {"[PLZ]", "12345=Berlin;Potsdam", "1234=Kleinstadt", "80331=München"});
        write(QStringLiteral("Plz_Ort-CH.txt"), {"[PLZ]", "8000=Zürich", "3000=Bern"});
        write(QStringLiteral("PLZ_Vorwahl-D.txt"), {"[PLZ]", "12345=030"});
    }
    // Replaces a file of the same name, which lets a test shorten a catalogue and search again.
    void write(const QString& name, const std::vector<const char*>& lines) {
        QString text;
        for (const char* l : lines)
            text += QString::fromUtf8(l) + QStringLiteral("\r\n");
        writeBytes(m_folder + u'/' + name, cp1252::encode(text));
    }
    QString m_folder;

private:
    FolderRedirect m_folders;
};

} // namespace

TEST_F(CatalogSearchTest, WildcardsOverEveryCountryIgnoringCase) {
    // The term may match anywhere in a line, section headings included: "plz" hits the heading of
    // both town files, while the dialling file, which has one too, stays out. "#" stands for one
    // digit, so "#####=" passes over 1234= and 8000=.
    const struct {
        const char* term;
        int hits;
        const char* lines;
    } cases[] = {
        {"berlin", 1, "Plz_Ort-12345=Berlin;Potsdam~"},
        {"BERN", 1, "Plz_Ort-3000=Bern~"},
        {"1234?", 2, "Plz_Ort-12345=Berlin;Potsdam~Plz_Ort-1234=Kleinstadt~"}, // "?" takes the "=" too
        {"12345?", 1, "Plz_Ort-12345=Berlin;Potsdam~"},
        {"1234", 2, "Plz_Ort-12345=Berlin;Potsdam~Plz_Ort-1234=Kleinstadt~"},
        {"[ü]", 2, "Plz_Ort-8000=Zürich~Plz_Ort-80331=München~"},
        {"plz", 2, "Plz_Ort-[PLZ]~Plz_Ort-[PLZ]~"},
        {"#####=", 2, "Plz_Ort-12345=Berlin;Potsdam~Plz_Ort-80331=München~"},
        {"hamburg", 0, ""},
    };
    for (const auto& c : cases) {
        const CatalogSearchHits hits =
            CatalogSearchRun(m_folder, TownSearchKind(), QString::fromUtf8(c.term));
        // The count is checked apart from the lines, as the two can differ once the list is cut
        // off.
        EXPECT_EQ(hits.count, c.hits) << c.term;
        // The files' order is the folder's: compare the lines as a set.
        QStringList got = hits.lines.split(u'~', Qt::SkipEmptyParts);
        QStringList want = QString::fromUtf8(c.lines).split(u'~', Qt::SkipEmptyParts);
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << c.term;
    }
    // The file is named PLZ_Vorwahl, and the hit repeats that spelling.
    const CatalogSearchHits dialling =
        CatalogSearchRun(m_folder, DiallingSearchKind(), QStringLiteral("030"));
    EXPECT_EQ(dialling.lines, "PLZ_Vorwahl-12345=030~") << "the writer's spelling is found too";
}

TEST_F(CatalogSearchTest, TheListStopsBelowTheLimitTheCountDoesNot) {
    // Owns the text that the pointers in lines refer to, so it has to outlive the last write().
    std::vector<QByteArray> keep;
    std::vector<const char*> lines{"[BLZ]"};
    // Both %1 are replaced by the one arg(), giving 10000000=Bank 10000000 up to 10000019.
    for (int i = 0; i < 20; ++i)
        keep.push_back(QStringLiteral("%1=Bank %1").arg(10000000 + i).toUtf8());
    for (const QByteArray& k : keep)
        lines.push_back(k.constData());
    write(QStringLiteral("Blz-D.txt"), lines);
    CatalogSearchHits hits = CatalogSearchRun(m_folder, BankSearchKind(), QStringLiteral("bank"));
    EXPECT_EQ(hits.count, 20);
    // Of the 20 hits the last, 10000019, is counted but not listed, so the list ends with 10000018
    // and the message adds its "usw." line.
    EXPECT_EQ(hits.lines.count(u'~'), 19);
    EXPECT_TRUE(
        CatalogSearchMessage(BankSearchKind(), QStringLiteral("bank"), hits)
            .endsWith(QStringLiteral("Blz-10000018=Bank 10000018~... usw.~~Möchten Sie weiter suchen?")));
    // With one bank fewer, all 19 hits fit into the list, so nothing is left out and the hint must
    // be absent.
    lines.pop_back();
    write(QStringLiteral("Blz-D.txt"), lines);
    hits = CatalogSearchRun(m_folder, BankSearchKind(), QStringLiteral("bank"));
    EXPECT_EQ(hits.count, 19);
    EXPECT_FALSE(CatalogSearchMessage(BankSearchKind(), QStringLiteral("bank"), hits)
                     .contains(QStringLiteral("usw.")));
}

TEST_F(CatalogSearchTest, TheCommandAsksShowsAndAsksAgain) {
    // The queue alternates between the term and the answer to searching on: Yes leads to a second
    // term, No ends the command. That makes four calls.
    scriptedDialogs().answerText(QStringLiteral("  berlin "));
    scriptedDialogs().answer(vbYes);
    scriptedDialogs().answerText(QStringLiteral("hamburg"));
    scriptedDialogs().answer(vbNo);
    mnuSuchePlzOrt_Click();
    const auto& calls = scriptedDialogs().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].title, "Suche PLZ oder Ort");
    EXPECT_EQ(calls[0].text,
              "Geben Sie bitte die PLZ oder einen Teil des gesuchten Ortes ein.\r\nPlatzhalter wie * "
              "und ? sind möglich. Klein-/Großschrift spielt keine Rolle.");
    // The "~" of the message has become a line break by the time it is shown.
    EXPECT_EQ(calls[1].text,
              "Es wurden 1 PLZ bzw. Orte mit »berlin« gefunden:\r\n\r\nPlz_Ort-12345=Berlin;Potsdam\r\n"
              "\r\nMöchten Sie weiter suchen?")
        << "the term as stored, trimmed";
    EXPECT_EQ(calls[1].style, vbYesNo | vbInformation | vbDefaultButton2);
    EXPECT_EQ(calls[3].text,
              "Es wurden leider keine PLZ bzw. Orte mit »hamburg« gefunden.\r\n\r\nMöchten Sie weiter "
              "suchen?");
    // The second term has replaced "berlin", even though it found nothing.
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("SuchePlzOrtZuletzt")), "hamburg");
    EXPECT_EQ(addressWindow().StatusBar().panel(QStringLiteral("Status")).text(), "Bereit");

    scriptedDialogs().clear();
    scriptedDialogs().cancel();
    mnuSucheVorwahlPlz_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 1u) << "Cancel ends at once";
    EXPECT_EQ(scriptedDialogs().last().text.left(49), "Geben Sie bitte die PLZ oder dir Vorwahl des gesu");
    // The cancelled dialling code search must leave the town search's stored term as it was.
    EXPECT_EQ(IniRead({}, {}, QStringLiteral("SuchePlzOrtZuletzt")), "hamburg");
}

TEST_F(CatalogSearchTest, BackToTheAddressShownBeforeSkippingDeletedOnes) {
    AddressWindow& w = addressWindow();
    RecordList& liste = w.Liste();
    // Field 23 holds the number by which the history names an address; it is not the position in
    // the list.
    liste.setItems({recordlines::make({{1, "Fünf"}, {23, "5"}}), recordlines::make({{1, "Neun"}, {23, "9"}}),
                    recordlines::make({{1, "Siebzehn"}, {23, "17"}})});
    RecordList& history = w.ListeLast();
    // The newest entry is at the end. No address has the number 3, which stands for a deleted one.
    history.setItems({"17", "3", "5", "9", "9"});
    liste.setListIndex(1);
    // The box must name the address on show, because entries equal to it are passed over on the
    // way back.
    w.Feld(FieldIndex).setText(QStringLiteral("9"));
    mnuSucheLastAdresse_Click();
    EXPECT_EQ(liste.ListIndex(), 0) << "both 9 entries and then 5";
    // Only the first two entries are compared: they are older than the address now shown and must
    // remain untouched.
    EXPECT_EQ(history.items().mid(0, 2), QStringList({"17", "3"}));

    // Set by hand to match the address reached, so that the next step starts from 5.
    w.Feld(FieldIndex).setText(QStringLiteral("5"));
    mnuSucheLastAdresse_Click();
    EXPECT_EQ(liste.ListIndex(), 2) << "3 was deleted: skipped and dropped, 17 shown";
    EXPECT_FALSE(history.items().contains(QStringLiteral("3")));
    history.Clear();
    mnuSucheLastAdresse_Click();
    EXPECT_EQ(liste.ListIndex(), 2) << "an empty history does nothing";
}
