// The trade jobs with the real clipboard, the desktop's opener recording and
// the forms they show recorded: purchase and sale chains, closing a deal,
// the feedback pages and their addresses.
#include "TradeFixture.h"
#include "fields/MsgDoppelt.h"
#include "platform/VbRuntime.h"
#include "printing/Umschlag.h"
#include "records/FileSettings.h"
#include "services/DocumentPresets.h"
#include "trade/TradeFeedback.h"
#include "trade/TradeImport.h"
#include "trade/TradeLinks.h"

#include <QCheckBox>
#include <QImage>
#include <QUrlQuery>

namespace {

// Copied to the clipboard as one page of text. Each detail sits on a line of its own behind a
// label ending in a colon, amounts use a decimal comma, and the postal address follows as bare
// lines under its heading.
const QString kPurchasePage = QStringLiteral(
    "Hallo tester!\nKaufdetails bei eBay\nArtikelnummer: 123456789012\n"
    "Artikel: Vase\nPreis: EUR 10,00\nVersand: EUR 2,50\n"
    "Verkäufer: vasenhaus\nE-Mail des Verkäufers: v@vasen.example\nArtikelseite: https://x.example/1\n"
    "Angaben zum Verkäufer:\nVera Vase\nTonweg 1\n12345 Ort\n"
    "Kontakt mit Verkäufer aufnehmen:\n");

// The year is fixed at 2026 to fit the clock dates of the closing test; date(8, 6) gives
// 08.06.2026. In Qt's pattern MM is the month and mm would be minutes.
QString date(int day, int month) {
    return QDate(2026, month, day).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// Three runs build on one another, so their order matters: an empty clipboard leaves the list at 1
// entry, the page makes it 2, and the same page again with the sheet switched off makes it 3.
TEST_F(TradeTest, PurchaseJobPrintsThePersonSheetOnlyForANewAddress) {
    IniWrite(ProgramIniPath, FileSettingsSection(), QStringLiteral("Shopping"), QStringLiteral("1"));
    main->Liste().AddItem(recordlines::make({{1, QStringLiteral("Alt")}}));
    main->Liste().setListIndex(0);
    // Nothing on the clipboard: the import's message, no sheet.
    scriptedDialogs().answer(vbOK);
    mnuJobEbayAnkauf_Click();
    EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Übernahme einer Adresse (eBay - Ankauf)"));
    EXPECT_EQ(main->Liste().ListCount(), 1);
    EXPECT_TRUE(shown.isEmpty());

    // Emptied here so that the three waits of 0.5 checked below belong to this run alone.
    waits.clear();
    clipboard(kPurchasePage);
    mnuJobEbayAnkauf_Click();
    ASSERT_EQ(main->Liste().ListCount(), 2);
    EXPECT_EQ(recordlines::field(current(), 1), QStringLiteral("Vase"));
    // One form was shown. The entry is the form's class name, a blank and the sheet masks, which
    // run from the most specific name to the most general.
    EXPECT_EQ(shown, QStringList{QStringLiteral(
                         "Listendruck eBay_Personenbogen_Ankauf;eBay_Personenbogen;Personenbogen;")});
    EXPECT_EQ(waits, (QList<double>{0.5, 0.5, 0.5}));

    // With the sheet switched off the address is made all the same; the
    // seller has sold something today already.
    shown.clear();
    // The dialog opens inside the click, so its answer has to be queued beforehand. Importing the
    // same page a second time needs this typed answer; the run before got by without one.
    scriptedDialogs().answerText(QStringLiteral("0"));
    IniWrite(QString(), QString(), QStringLiteral("eBayAnkaufDruckeAutomatischPersonenbogen"),
             QStringLiteral("0"));
    mnuJobEbayAnkauf_Click();
    EXPECT_EQ(main->Liste().ListCount(), 3);
    EXPECT_TRUE(shown.isEmpty());
}

// The two pages differ in the block under Lieferanschrift, apart from the item number. With it the
// envelope comes first and the person sheet second; without it the sheet is still shown, so a
// missing address drops the envelope but not the rest of the chain.
TEST_F(TradeTest, SaleJobSkipsTheEnvelopeWithoutAPostalAddress) {
    const struct {
        const char* name;
        QString page;
        QStringList forms;
    } cases[] = {
        {"with address",
         QStringLiteral("Hallo tester!\neBay\nArtikelnummer: 310000000009\nArtikel: Kanne\nPreis: EUR 5,00\n"
                        "Versand: EUR 1,00\nKäufer: kannenfan\nE-Mail des Käufers: k@k.example\n"
                        "Lieferanschrift:\nKai Kanne\nWeg 1\n12345 Ort\nDeutschland\nKontakt\n"),
         {QStringLiteral("Umschlag "),
          QStringLiteral("Listendruck eBay_Personenbogen_Verkauf;eBay_Personenbogen;Personenbogen;")}},
        {"without address",
         QStringLiteral("Hallo tester!\neBay\nArtikelnummer: 310000000010\nArtikel: Kanne\nPreis: EUR 5,00\n"
                        "Versand: EUR 1,00\nKäufer: kannenfan\nE-Mail des Käufers: k@k.example\n"),
         {QStringLiteral("Listendruck eBay_Personenbogen_Verkauf;eBay_Personenbogen;Personenbogen;")}},
    };
    // The position is text with a decimal comma and comes back unchanged in the envelope's tag. A
    // value other than 0 is needed here, because with 0 the information line stays empty.
    IniWrite(QString(), QString(), QStringLiteral("eBayVerUmschlagInfYcm"), QStringLiteral("12,5"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // These outlive a pass. Without the reset the second case would see the first one's forms,
        // and its template hint check could pass on the old value.
        shown.clear();
        scriptedDialogs().clear();
        DocTemplateHint.clear();
        QString caption, infoLine, infoTag;
        QColor infoColour;
        // The handler runs while the form is open, which is the moment to read its controls. The
        // values are copied into locals because the checks come after the job has returned and
        // must not touch the window any more.
        setModalHandler([&](QWidget* form) {
            if (auto* u = qobject_cast<Umschlag*>(form)) {
                caption = u->windowTitle();
                infoLine = u->txtInfozeile->Text();
                infoTag = u->txtInfozeileTag;
                infoColour = u->txtInfozeile->palette().color(QPalette::Text);
                EXPECT_EQ(u->txtInfozeile->font().pointSize(), 7);
            }
            // An envelope is recorded without masks, which leaves the trailing blank in the
            // expected "Umschlag ". For another form AutoSheetMasks is read at the moment of
            // showing, so the entry holds what the job had set by then.
            shown << QString::fromLatin1(form->metaObject()->className()) + u' ' +
                         (qobject_cast<Umschlag*>(form) ? QString() : AutoSheetMasks);
            return 0;
        });
        // The address without street and town is reported and gets the
        // postage question for its missing address.
        if (QByteArray(c.name) == "without address") {
            scriptedDialogs().answerText(QStringLiteral("1,00"));
            scriptedDialogs().answer(vbOK);
            scriptedDialogs().answer(vbNo);
        }
        clipboard(c.page);
        mnuJobEbayVerkauf_Click();
        EXPECT_EQ(shown, c.forms);
        EXPECT_EQ(DocTemplateHint, QStringLiteral("eMail*eBay*Ende*Auktion"));
        // Two forms mean that the envelope was among them. In the other case the handler never
        // fills the captured texts, so there is nothing to compare.
        if (c.forms.size() == 2) {
            // The caption joins two fields of the address with a blank between them. The first is
            // empty here, which leaves two blanks before the title Kanne.
            EXPECT_EQ(caption, QStringLiteral("Umschlag drucken  Kanne"));
            EXPECT_TRUE(infoLine.startsWith(QStringLiteral("ID {Index} {erstellt am} / eBay Verkauf")));
            EXPECT_EQ(infoTag, QStringLiteral("12,5"));
            EXPECT_EQ(infoColour, QColor(176, 176, 176));
        }
        EXPECT_EQ(scriptedDialogs().pending(), 0);
    }
}

// The age of the deal in working days, first and last day included, picks the feedback text: the
// key for that age or, failing that, a longer one. Age 3 with keys 02 and 05 takes 05. With 02
// alone nothing fits and the clipboard keeps "alt". An unreadable date finds nothing even though
// key 00 holds a text.
TEST_F(TradeTest, ClosingStampsTheDealAndOffersFeedbackByItsAge) {
    IniWrite(QString(), QStringLiteral("Allgemein"), QStringLiteral("eBayName"),
             QStringLiteral("ich selbst"));
    const struct {
        const char* name;
        QDate today;
        QString created;
        QStringList keys; // keys of [Bewertungen] that hold a text
        QString clipboardText;
    } cases[] = {
        {"Monday to Wednesday: 3 days", QDate(2026, 6, 10), date(8, 6), {"02", "05"}, "Text 05"},
        {"Monday to Wednesday, only a shorter key", QDate(2026, 6, 10), date(8, 6), {"02"}, "alt"},
        {"Saturday to Monday: 1 day", QDate(2026, 6, 15), date(13, 6), {"01", "05"}, "Text 01"},
        {"no created-on date", QDate(2026, 6, 15), "gestern", {"00"}, "alt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setClock([&] { return QDateTime(c.today, QTime(9, 0)); });
        // The rules have to be back in their initial state before the keys are written: the second
        // case relies on key 05 of the first being gone, or it would find a text for its 3 days.
        rulesInstall();
        for (const QString& k : c.keys)
            IniWrite(DataFolder() + QStringLiteral("/Import_Handel.ini"), QStringLiteral("Bewertungen"), k,
                     QStringLiteral("Text ") + k);
        // Two done lines, one empty and one in small letters with an older date. Both get today's
        // date straight after the label, the label comes out as "Erledigt:", and what stood behind
        // it moves to the right instead of being lost.
        const QString remarks = QStringLiteral("Art-Nr. : 310000000001\r\nMitglied: a&b x#y\r\nErledigt: \r\n"
                                               "erledigt: 01.01.2026 alt");
        main->Liste().Clear();
        main->Liste().AddItem(
            recordlines::make({{0, QStringLiteral("eBay Verkauf")}, {11, remarks}, {15, c.created}}));
        main->Liste().setListIndex(0);
        // A known text shows whether the job left the clipboard alone; the cases without a fitting
        // feedback text expect it back.
        QApplication::clipboard()->setText(QStringLiteral("alt"));
        urls.clear();
        mnuJobEbayVerkaufAbgeschlossen_Click();
        // This is the VB style of pattern, where mm is the month, unlike the Qt pattern in date()
        // above.
        const QString today = Format(c.today, QStringLiteral("dd.mm.yyyy"));
        EXPECT_EQ(main->Feld(11).Text(),
                  QStringLiteral("Art-Nr. : 310000000001\r\nMitglied: a&b x#y\r\nErledigt: ") + today +
                      QStringLiteral(" \r\nErledigt: ") + today + QStringLiteral(" 01.01.2026 alt"));
        EXPECT_EQ(recordlines::field(current(), 16), today);
        EXPECT_EQ(DocTemplateHint, QStringLiteral("*eMail*eBay*Post*unterwegs"));
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardText);
        // The member name with "&", "#" and a blank stays one query value.
        ASSERT_EQ(urls.size(), 1);
        // Parsing the address checks the escaping better than comparing text. Unescaped, "&" would
        // end useridto after "a", and "#" would start the fragment and cut off the item number.
        const QUrl url(urls.at(0));
        EXPECT_EQ(url.scheme(), QStringLiteral("https"));
        EXPECT_EQ(url.host(), QStringLiteral("feedback.ebay.de"));
        const QUrlQuery query(url);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("useridfrom"), QUrl::FullyDecoded),
                  QStringLiteral("ich selbst"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("useridto"), QUrl::FullyDecoded),
                  QStringLiteral("a&b x#y"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("item"), QUrl::FullyDecoded),
                  QStringLiteral("310000000001"));
        // The three named values and the bare command LeaveFeedbackShow, which counts as an item
        // without a value.
        EXPECT_EQ(query.queryItems().size(), 4);
    }
}

// No own member name is set at first. The first closing is cancelled and opens no page, yet still
// sets the template hint. The second gets a name and opens one; the third reuses that name without
// asking.
TEST_F(TradeTest, ClosingAsksOnceForTheOwnMemberName) {
    // The record has no remarks, so there is neither a partner's name nor an item number to find.
    // Both stay empty in the address expected at the end, and the page opens all the same.
    main->Liste().AddItem(recordlines::make({{0, QStringLiteral("eBay Ankauf")}, {15, date(10, 6)}}));
    main->Liste().setListIndex(0);
    scriptedDialogs().cancel();
    mnuJobEbayVerkaufAbgeschlossen_Click();
    EXPECT_TRUE(urls.isEmpty());
    EXPECT_EQ(DocTemplateHint, QStringLiteral("*eMail*eBay*Ankauf*Post*angekommen*"));
    // The offer is written as on for this kind of deal.
    EXPECT_EQ(IniRead(DataFolder() + QStringLiteral("/Import_Handel.ini"), QStringLiteral("BerwertungsPopup"),
                      QStringLiteral("eBay Ankauf")),
              QStringLiteral("1"));
    scriptedDialogs().answerText(QStringLiteral("Jörg"));
    mnuJobEbayVerkaufAbgeschlossen_Click();
    // The count runs over the whole test: the cancelled question and the answered one. It has to
    // stay at 2 after the next closing, which proves that the name was kept.
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u);
    EXPECT_EQ(scriptedDialogs().last().title,
              QStringLiteral("eBay-Verkauf (Geld eingetroffen, Benachrichtigung)"));
    mnuJobEbayVerkaufAbgeschlossen_Click();
    EXPECT_EQ(scriptedDialogs().calls().size(), 2u);
    ASSERT_EQ(urls.size(), 2);
    // Non-ASCII letters are escaped as UTF-8, so "ö" becomes the two bytes C3 B6.
    EXPECT_TRUE(urls.at(0).contains(QStringLiteral("useridfrom=J%C3%B6rg&useridto=&item=")));
}

// The numbers in the clipboard text are looked up in field 25 of the records. The own name comes
// from field 9 and the partner's from the remarks. The entry in the middle is no deal and must be
// passed over.
TEST_F(TradeTest, FeedbackListOpensThePageOfEachDealFound) {
    main->Liste().AddItem(recordlines::make({{0, QStringLiteral("eBay Verkauf")},
                                             {9, QStringLiteral("ich")},
                                             {11, QStringLiteral("Mitglied: erster")},
                                             {25, QStringLiteral("1009622874")}}));
    main->Liste().AddItem(
        recordlines::make({{0, QStringLiteral("Kunde")}, {1, QStringLiteral("Kein Handel")}}));
    main->Liste().AddItem(recordlines::make({{0, QStringLiteral("eBay Ankauf")},
                                             {9, QStringLiteral("ich & du")},
                                             {11, QStringLiteral("Mitglied: x#y")},
                                             {25, QStringLiteral("2000000000")}}));
    main->Liste().setListIndex(1);
    // The first line marks the text as the feedback page. 1009622873 lies just below the accepted
    // range, 3999999999 belongs to no record, and the last number has to be found despite the "!"
    // behind it.
    clipboard(
        QStringLiteral("Erhaltenen Bewertungen\n1009622873 Artikel 1009622874, 3999999999 und 2000000000!"));
    mnuJobEbayVerkaufBewerten_Click();
    const QString base = QStringLiteral("https://feedback.ebay.de/aw-cgi/eBayISAPI.dll?LeaveFeedbackShow");
    const QString first = base + QStringLiteral("&useridfrom=ich&useridto=erster&item=1009622874");
    const QString last = base + QStringLiteral("&useridfrom=ich%20%26%20du&useridto=x%23y&item=2000000000");
    // The two deals found open their pages, with a wait of 15 for each. The list then stands on
    // the last one found, and its page opens once more as that of the current deal, hence the
    // repeated entry.
    EXPECT_EQ(urls, (QStringList{first, last, last}));
    EXPECT_EQ(waits, (QList<double>{15, 15}));
    EXPECT_EQ(main->Liste().ListIndex(), 2);

    // A clipboard without the feedback page opens only the current deal's page.
    urls.clear();
    clipboard(QStringLiteral("1009622874"));
    mnuJobEbayVerkaufBewerten_Click();
    EXPECT_EQ(urls, QStringList{last});
}

// Both limits are exclusive: 1009622873 and 9999999999 drop out while their inner neighbours stay.
// A word with a letter in it is no item number.
TEST(TradeFeedback, Texts) {
    EXPECT_EQ(ReceivedFeedbackItems(QStringLiteral("1009622873 1009622874 9999999999 9999999998 12a34")),
              (QStringList{QStringLiteral("1009622874"), QStringLiteral("9999999998")}));
    QString many;
    for (int i = 0; i < 120; ++i)
        many += QString::number(2000000000 + i) + u' ';
    // 120 different valid numbers go in, and the list stops at 99.
    EXPECT_EQ(ReceivedFeedbackItems(many).size(), 99);
    // Text exists under key 07 alone. From 3 days the search climbs to it; from 8 it starts beyond
    // it. A negative age finds nothing, nor does 100, although its lookup has a text for every
    // key: keys have two digits.
    const auto stored = [](const QString& key) {
        return key == u"07" ? QStringLiteral("sieben") : QString();
    };
    EXPECT_EQ(FeedbackTextFor(3, stored), QStringLiteral("sieben"));
    EXPECT_EQ(FeedbackTextFor(8, stored), QString());
    EXPECT_EQ(FeedbackTextFor(-1, stored), QString());
    EXPECT_EQ(FeedbackTextFor(100, [](const QString&) { return QStringLiteral("x"); }), QString());
    // Monday, Tuesday and Wednesday make 3. From Saturday to Monday the weekend does not count,
    // which leaves 1. An unreadable date gives -1, the age for which no text is found.
    EXPECT_EQ(FeedbackAgeDays(QStringLiteral("08.06.2026"), QDate(2026, 6, 10)), 3);
    EXPECT_EQ(FeedbackAgeDays(QStringLiteral("13.06.2026"), QDate(2026, 6, 15)), 1);
    EXPECT_EQ(FeedbackAgeDays(QStringLiteral("?"), QDate(2026, 6, 15)), -1);
}

TEST(TradeLinks, OnlyWebAddressesOpen) {
    QStringList opened;
    // The opener holds a reference to the local list, so it has to be reset before the test ends;
    // a later call would otherwise write to a list that no longer exists. No fixture does this
    // here.
    shell::setOpener([&](const QUrl& url) {
        opened << url.toString();
        return true;
    });
    // Other schemes, plain paths and a host name without a scheme are refused. The count of 2
    // further down shows that none of them reached the opener.
    for (const char* bad : {"?", "", "file:///etc/passwd", "javascript:alert(1)", "www.ebay.de", "/tmp/x.sh"})
        EXPECT_FALSE(TradeItemPageOpen(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(TradeItemPageOpen(QStringLiteral(" https://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=1 ")));
    EXPECT_TRUE(TradeItemPageOpen(QStringLiteral("http://www.hood.de/i/1")));
    // Item pages may use http, but the feedback page demands https. Blanks around an item address
    // do no harm, as the first accepted one shows.
    EXPECT_FALSE(FeedbackPageOpen(QStringLiteral("http://feedback.ebay.de/x")));
    EXPECT_EQ(opened.size(), 2);
    shell::setOpener({});
}

// Index 1 is the sale import and 0 the purchase import. A picture offers no text at all; the other
// page has a familiar label but lacks the platform's word. Both end in the same message and leave
// the list empty.
TEST_F(TradeTest, APictureOrAPageOfNeitherPlatformMakesNoAddress) {
    for (const bool picture : {true, false}) {
        SCOPED_TRACE(picture ? "picture" : "other page");
        if (picture) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            QApplication::clipboard()->setImage(image);
        } else {
            clipboard(QStringLiteral("Amazon Bestellung\nArtikel: Vase"));
        }
        scriptedDialogs().answer(vbOK);
        mnuImpPrg_Click(1);
        EXPECT_EQ(main->Liste().ListCount(), 0);
        EXPECT_EQ(scriptedDialogs().last().title, QStringLiteral("Übernahme einer Adresse (eBay - Verkauf)"));
        EXPECT_EQ(scriptedDialogs().last().helpTopic, 4018);
        EXPECT_EQ(scriptedDialogs().last().style, vbExclamation);
    }
    // The word in capitals passes.
    clipboard(
        QStringLiteral("EBAY\nHallo tester!\nArtikel: Vase\nArtikelnummer: 1\nPreis: 1,00\nVersand: 1,00\n"
                       "Verkäufer: v\nE-Mail des Verkäufers: v@v.example\nArtikelseite: https://x.example/1\n"
                       "Angaben zum Verkäufer:\nVera Vase\nWeg 1\n12345 Ort\n"));
    mnuImpPrg_Click(0);
    EXPECT_EQ(main->Liste().ListCount(), 1);
}

// The page names a person who is already in the list. The import moves to that address, fills in
// what the deal brings and leaves fields alone for which the page has nothing, such as street and
// e-mail.
TEST_F(TradeTest, AfterTheSwitchToTheSameNameThePageKeepsWhatTheAddressHolds) {
    IniWrite(QString(), QString(), QStringLiteral("AutoSucheDoppeltenNamen"), QStringLiteral("1"));
    QFile rules(DataFolder() + QStringLiteral("/Import_Handel.ini"));
    // Appending keeps the installed rules and adds the label for the name. The file has to be
    // closed before the import, as buffered text might not yet be on disk when the rules are read.
    ASSERT_TRUE(rules.open(QIODevice::Append));
    rules.write("[01 eBay Verkauf]\r\nName:\r\n");
    rules.close();
    const QString existing = recordlines::make({{0, QStringLiteral("Kunde")},
                                                {1, QStringLiteral("Muster")},
                                                {2, QStringLiteral("Max")},
                                                {3, QStringLiteral("Weg 1")},
                                                {4, QStringLiteral("12345")},
                                                {5, QStringLiteral("Ort")},
                                                {11, QStringLiteral("alt")},
                                                {14, QStringLiteral("max@alt.example")},
                                                {15, QStringLiteral("01.01.2020")}});
    main->Liste().AddItem(existing);
    main->Liste().setListIndex(0);
    // Unticking Abbruch in the window for the duplicate name lets the switch to the existing
    // address go ahead.
    setModalHandler([](QWidget* form) {
        if (auto* d = dynamic_cast<MsgDoppelt*>(form)) d->Abbruch->setChecked(false);
        return 0;
    });
    // The typed postage replaces the 2,00 on the page: 5,00 + 1,00 gives the 6,00 expected in
    // field 34.
    scriptedDialogs().answerText(QStringLiteral("1,00"));
    clipboard(
        QStringLiteral("Hallo tester!\neBay\nName: Max Muster\nArtikelnummer: 310000000077\nArtikel: Neu\n"
                       "Preis: EUR 5,00\nVersand: EUR 2,00\nKäufer: maxm\n"));
    mnuImpPrg_Click(1);
    ASSERT_EQ(main->Liste().ListIndex(), 0);
    ASSERT_EQ(scriptedDialogs().calls().size(), 1u);
    EXPECT_TRUE(scriptedDialogs().last().text.endsWith(
        QStringLiteral("weil dieser Name schon eingegeben ist. Rabatt aufs Porto?")));
    const QString line = current();
    // Field 0 came before the switch: the address keeps its own.
    EXPECT_EQ(recordlines::field(line, 0), QStringLiteral("Kunde"));
    EXPECT_EQ(recordlines::field(line, 3), QStringLiteral("Weg 1"));
    EXPECT_EQ(recordlines::field(line, 5), QStringLiteral("Ort"));
    EXPECT_EQ(recordlines::field(line, 14), QStringLiteral("max@alt.example"));
    EXPECT_EQ(recordlines::field(line, 13), QStringLiteral("Neu"));
    EXPECT_EQ(recordlines::field(line, 34), QStringLiteral("6,00 (5,00 + 1,00 Verp.)"));
    // The old remark stays in front and the deal's lines are added behind it. In the stored line
    // "°°" separates them.
    EXPECT_TRUE(recordlines::field(line, 11).startsWith(QStringLiteral("alt°°Art-Bez : Neu°°")));
}
