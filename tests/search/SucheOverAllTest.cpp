/*
 * Lays out small catalogues and address files in the data folder, runs the search dialog over them
 * and checks its hits, its messages and the position of the open list. The folder is filled before
 * a test constructs SucheOverAll, because the sources offered depend on the files and INI entries
 * that exist. A test then sets check marks and text, calls befOk_Click directly and reads the hits
 * back from ListeTreffer. The last test drives the folding and pattern rules without a window.
 */
#include "search/SucheOverAll.h"
#include "SearchFixture.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "records/DataFilePath.h"
#include "search/SearchAllRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QUrlQuery>

namespace {

using recordlines::make;

class SucheOverAllTest : public SearchTest {
protected:
    void SetUp() override {
        SearchTest::SetUp();
        const QString data = DataFolder();
        QDir().mkpath(data + "/Kataloge");
        QDir().mkpath(data + "/Datensicherung");
        // The value ending in "#00000012" is there for OnlyOpenListHitsJump: such a tail in a
        // catalogue hit must not move the open list.
        write(data + "/Kataloge/Plz_Ort-D.txt", {"28195=Bremen", "24103=Kiel", "99999=Nirgends #00000012"});
        write(data + "/Kataloge/Plz_Vorwahl-D.txt", {"0421=28195 Bremen"});
        write(data + "/Kataloge/Blz-D.txt", {"29050000=Bremer Landesbank"});
        // The number is broken up by a slash, a blank and a dash; with signs ignored it reads
        // 0421123456, the same as the open list's "0421 123456".
        write(data + "/Kunden.dat", {"..Kunden", make({{1, "Müller"}, {5, "Bremen"}, {7, "0421/12 34-56"}})});
        // Without a first line starting with ".." the file has no title. Both records would match
        // "Müller", so reading the file would show up at once as extra hits.
        write(data + "/OhneTitel.dat", {make({{1, "Müller"}}), make({{1, "Müller"}})});
        write(data + "/Offen.dat", {"..Offen", make({{1, "Müller offen"}})});
        write(data + "/Datensicherung/Alt.dat", {"..Alt", make({{1, "mueller"}, {5, "Kiel"}})});
        recent = dir() + "/Zuletzt.dat";
        write(recent, {"..Zuletzt", make({{1, "Müllerin"}})});
        IniWrite({}, {}, "MnuZuletzt0", recent);
        // The second recent entry names a missing file and must not turn up among the sources.
        IniWrite({}, {}, "MnuZuletzt1", dir() + "/gibt-es-nicht.dat");
        // The file on disk holds "Müller offen", while the open list below holds other records, so
        // a hit taken from the disk copy would add "Adress-Datei Offen".
        DataFilePath = data + "/Offen.dat";
        fill({make({{1, "Albers"}}), make({{1, "Mueller"}, {7, "0421 123456"}})});
    }
    void TearDown() override {
        // The web test's opener refers to a local variable of that test, so it must be gone before
        // anything else opens a page.
        shell::setOpener({});
        DataFilePath.clear();
        SearchTest::TearDown();
    }
    // Each line ends in CR LF, the last one too, and umlauts are stored as single Windows-1252
    // bytes.
    static void write(const QString& path, const QStringList& lines) {
        writeBytes(path, cp1252::encode(lines.join("\r\n") + "\r\n"));
    }
    // A hit is the source name, a tab and the text found; only the name is kept, so
    // "Postleitzahlen und Orte\t28195;Bremen~Plz_Ort-D" gives "Postleitzahlen und Orte".
    static QStringList hits(SucheOverAll& s) {
        QStringList h;
        for (int i = 0; i < s.ListeTreffer->count(); ++i)
            h << s.ListeTreffer->item(i)->text().section('\t', 0, 0);
        return h;
    }
    // Compares only the start because some captions end in a path. Every caption that fits is
    // switched, and one that fits nothing changes nothing without a failure.
    static void check(SucheOverAll& s, const QString& captionStart, bool on) {
        for (int i = 0; i < s.lstSucheNach->count(); ++i)
            if (s.lstSucheNach->item(i)->text().startsWith(captionStart))
                s.lstSucheNach->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    QString recent;
};

} // namespace

TEST_F(SucheOverAllTest, OffersTheSourcesThatExist) {
    SucheOverAll s;
    QStringList captions;
    QList<bool> checked;
    for (int i = 0; i < s.lstSucheNach->count(); ++i) {
        captions << s.lstSucheNach->item(i)->text();
        checked << (s.lstSucheNach->item(i)->checkState() == Qt::Checked);
    }
    EXPECT_EQ(
        captions,
        (QStringList{"Postleitzahlen und Orte", "Vorwahlen und Postleitzahlen", "Bankleitzahlen und Banken",
                     "Alle Adressen-Dateien im Daten-Ordner " + DataFolder(),
                     "Alle Adressen-Dateien im Datensicherungs-Ordner " + DataFolder() + "/Datensicherung",
                     "Aktuelle Adressen", "Adressen-Datei " + recent, "Internet-Suche (www.google.de)"}));
    // The recent file and the web search start unchecked, so a test that wants them has to check
    // them itself.
    EXPECT_EQ(checked, (QList<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_EQ(IniRead({}, {}, "SucheOverAllWeb"), "https://www.google.de/search?q=");
}

TEST_F(SucheOverAllTest, FindsMuellerEverywhereWithoutSigns) {
    SucheOverAll s;
    check(s, "Adressen-Datei ", true);
    s.txtSucheOverAll->setEditText("  Müller ");
    s.befOk_Click();
    // The open file is not read from disk, the file without a title is skipped.
    EXPECT_EQ(hits(s), (QStringList{"Adress-Datei Kunden", "Adress-Datei Alt", "Aktuelle Adressen",
                                    "Adress-Datei Zuletzt"}));
    EXPECT_EQ(s.ListeTreffer->toolTip(), "4 Treffer - Doppelklick für mehr Infos");
    // Without the option, mueller is no Müller.
    s.chkOptOhneSonder->setChecked(false);
    s.befOk_Click();
    EXPECT_EQ(hits(s), (QStringList{"Adress-Datei Kunden", "Adress-Datei Zuletzt"}));
}

TEST_F(SucheOverAllTest, PhoneNumbersWithSignsFindEachOther) {
    SucheOverAll s;
    // Typed with a dash, stored with a slash or a blank: all three fold to 0421123456.
    s.txtSucheOverAll->setEditText("0421-123456");
    s.befOk_Click();
    EXPECT_EQ(hits(s), (QStringList{"Adress-Datei Kunden", "Aktuelle Adressen"}));
    s.txtSucheOverAll->setEditText("28195");
    s.befOk_Click();
    // 28195 is a key in the town catalogue but part of a value in the dialling code catalogue;
    // both are searched.
    EXPECT_EQ(hits(s), (QStringList{"Postleitzahlen und Orte", "Vorwahlen und Postleitzahlen"}));
    // The town catalogue names its file while the option is on.
    EXPECT_EQ(s.ListeTreffer->item(0)->text(), "Postleitzahlen und Orte\t28195;Bremen~Plz_Ort-D");
}

TEST_F(SucheOverAllTest, OnlyOpenListHitsJump) {
    SucheOverAll s;
    s.txtSucheOverAll->setEditText("nirgends");
    s.befOk_Click();
    ASSERT_EQ(hits(s), QStringList{"Postleitzahlen und Orte"});
    main->Liste().setListIndex(0);
    s.ListeTreffer->setCurrentRow(0);
    // The answer is queued first because the double click opens the message box and takes it at
    // once.
    scriptedDialogs().answer(vbOK);
    s.ListeTreffer_DblClick();
    EXPECT_EQ(main->Liste().ListIndex(), 0);
    EXPECT_EQ(scriptedDialogs().last().title, "Was könnte 'nirgends' sein?");
    EXPECT_EQ(scriptedDialogs().last().text,
              "Postleitzahlen und Orte \r\n \r\n99999\r\nNirgends #00000012\r\nPlz_Ort-D");

    s.txtSucheOverAll->setEditText("albers");
    s.befOk_Click();
    ASSERT_EQ(hits(s), QStringList{"Aktuelle Adressen"});
    s.ListeTreffer->setCurrentRow(0);
    s.ListeTreffer_DblClick();
    EXPECT_EQ(main->Liste().ListIndex(), 0);
    // The index was 0 already, so the check above could pass without a jump. From -1 only a real
    // jump leads back to 0.
    main->Liste().setListIndex(-1);
    s.ListeTreffer_DblClick();
    EXPECT_EQ(main->Liste().ListIndex(), 0);
}

TEST_F(SucheOverAllTest, BlankTextAndUnclosedBracketChangeNothing) {
    SucheOverAll s;
    s.txtSucheOverAll->setEditText("kiel");
    s.befOk_Click();
    const QStringList before = hits(s);
    ASSERT_FALSE(before.isEmpty());
    s.txtSucheOverAll->setEditText("   ");
    s.befOk_Click();
    EXPECT_EQ(hits(s), before);
    // With the option off the bracket reaches the pattern as typed, which becomes "*[kiel*" and is
    // reported; the old hits stay.
    s.chkOptOhneSonder->setChecked(false);
    s.txtSucheOverAll->setEditText("[kiel");
    scriptedDialogs().answer(vbOK);
    s.befOk_Click();
    EXPECT_TRUE(scriptedDialogs().last().text.contains("»*[kiel*«"));
    EXPECT_EQ(hits(s), before);
}

TEST_F(SucheOverAllTest, WebSearchEncodesTheWholeText) {
    QList<QUrl> opened;
    shell::setOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    SucheOverAll s;
    for (int i = 0; i < s.lstSucheNach->count(); ++i)
        s.lstSucheNach->item(i)->setCheckState(i == s.lstSucheNach->count() - 1 ? Qt::Checked
                                                                                : Qt::Unchecked);
    s.txtSucheOverAll->setEditText(" a&b #1 +50 % Müller ");
    s.befOk_Click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].host(), "www.google.de");
    QString q = QUrlQuery(opened[0]).queryItemValue("q", QUrl::FullyEncoded);
    // Blanks may arrive as '+'. They are turned back before percent decoding, since the typed plus
    // arrives as %2B and would otherwise become a blank too.
    q.replace('+', ' ');
    EXPECT_EQ(QUrl::fromPercentEncoding(q.toUtf8()), "a&b #1 +50 % Müller");
    EXPECT_EQ(s.ListeTreffer->count(), 0);

    // Only the https address is kept here; http and other schemes give way to the default page.
    EXPECT_EQ(SearchWebPage("http://example.org/?q="), "https://www.google.de/search?q=");
    EXPECT_EQ(SearchWebPage("javascript:alert(1)"), "https://www.google.de/search?q=");
    EXPECT_EQ(SearchWebPage("https://duckduckgo.com/?q="), "https://duckduckgo.com/?q=");
}

TEST(SearchAllRules, FoldDoesWhatTheThreeStepsDo) {
    EXPECT_EQ(SearchFold("Müller-Lüdenscheidt / Straße 12a, ÄÖÜ é!"),
              "muellerluedenscheidtstrasse12aaeoeue!");
    // Text made of signs alone folds to nothing, which leaves the two outer asterisks and so
    // matches everything.
    EXPECT_EQ(SearchMatcher("--//", true).pattern(), "**");
    EXPECT_TRUE(SearchMatcher("--//", true).matches("alles"));
    EXPECT_TRUE(SearchMatcher("0421 12", true).matches("Tel.: 0421/12-34"));
    // Unfolded, '#' stands for one digit: "abc 7" has one, "abc" has none.
    EXPECT_TRUE(SearchMatcher("#", false).matches("abc 7"));
    EXPECT_FALSE(SearchMatcher("#", false).matches("abc"));
    // A run of separators becomes one semicolon, as with CR LF or "°°", and those at the start
    // vanish.
    EXPECT_EQ(SearchHitText("~ a=b\tc\r\nd°°e"), "a;b;c;d;e");
}
