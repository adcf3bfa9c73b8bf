/*
 * Fills a new address from an auction page copied to the clipboard, as a purchase or a sale. The
 * command cleans and checks the page, then a TradeImportRun creates the address and works through
 * numbered steps. The field boxes are the working memory: later steps read back what earlier ones
 * wrote, so their order matters. Boxes expected from the page start with a mark, and those that
 * still hold it at the end are reported. If leaving the name field switches to an existing
 * address, the run goes on filling that one and spares the values it holds.
 */
#include "trade/TradeImport.h"

#include "common/CharacterSets.h"
#include "common/HtmlNumbers.h"
#include "common/MessageText.h"
#include "common/NameCase.h"
#include "common/NumberFormat.h"
#include "common/TextHelpers.h"
#include "env/Help.h"
#include "env/UserIdentity.h"
#include "env/ini/Ini.h"
#include "exchange/ClipboardImportForm.h"
#include "fields/DuplicateNames.h"
#include "fields/FieldBoxEvents.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/StepRunner.h"
#include "platform/TextBox.h"
#include "platform/VbRuntime.h"
#include "records/AddressCommands.h"
#include "records/AddressListUndo.h"
#include "records/AddressNavigation.h"
#include "records/AddressWindow.h"
#include "records/FieldBoxPut.h"
#include "records/RecordDisplay.h"
#include "records/RecordList.h"
#include "records/WindowMenu.h"
#include "services/CatalogFiles.h"
#include "services/EMailCheck.h"
#include "trade/TradeExtraction.h"
#include "trade/TradeFieldExtract.h"
#include "trade/TradeLinks.h"
#include "trade/TradeRecord.h"
#include "trade/TradeSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>

namespace {

// Stands in a box for which the page has given no value yet. Its length of one matters, as several
// checks treat texts shorter than two characters as empty.
const QString kNotTaken = QStringLiteral("?");

// The caption shown in the menu has priority over the built-in ones. An index without either gives
// "", and the "&" of the shortcut key is still included.
QString menuCaption(int index) {
    static const char16_t* const captions[] = {u"eBay - &Ankauf", u"eBay - &Verkauf"};
    if (WindowMenu* menu = addressWindow().menu()) {
        const QString shown = menu->caption(QStringLiteral("mnuImpPrg"), index);
        if (!shown.isEmpty()) return shown;
    }
    return index == 0 || index == 1 ? QString::fromUtf16(captions[index]) : QString();
}

QString clipboardText() {
    // The clipboard may offer no data object or one without text; both count as empty text.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? QGuiApplication::clipboard()->text() : QString();
}

// One run of the import: the page, the kind and the section, and the field
// boxes of the address being filled.
class TradeImportRun {
public:
    TradeImportRun(int kind, QString page) : m_kind(kind), m_page(std::move(page)) {}

    void run();

private:
    TextBox& box(int i) const { return addressWindow().Feld(i); }
    // Reads the box anew on each call, so a step sees changes made by the steps before it and by
    // the field events.
    QString f(int i) const { return box(i).Text(); }
    // Numbers above 35 are no boxes but item data: 80 is the member text, 91 the price, 92 the
    // postage and 93 the end time. Number 90 is the item number in a purchase and the buyer's
    // address block in a sale.
    QString rule(int number, bool keepLines = false) const {
        return TradeFieldExtract(number, m_section, m_page, keepLines ? -1 : 0);
    }
    // After the switch to an existing address of the same name, a value the
    // page did not give keeps what that address holds.
    void set(int i, const QString& value) {
        // Applies only to boxes that already hold text; an empty box of the existing address still
        // takes whatever comes, even the Dummy value.
        if (m_switched && !f(i).isEmpty() &&
            (value.isEmpty() || value == kNotTaken || (!m_dummy.isEmpty() && value == m_dummy)))
            return;
        FieldBoxPut(i, value);
    }
    // Remarks the address held already (after the switch to the same name)
    // end in a line of their own before the trade lines.
    void remark(const char16_t* label, const QString& value) {
        QString remarks = f(11);
        if (!remarks.isEmpty() && !remarks.endsWith(QStringLiteral("\r\n")))
            remarks += QStringLiteral("\r\n");
        FieldBoxPut(11, remarks + TradeLine(QString::fromUtf16(label), value));
    }
    // The duplicate-name warning looks only at an address without postal
    // data; the not-taken marks are none, so they are out of the boxes while
    // field 1 is left, and come back unless the user switched.
    void nameLeave() {
        // Leaving field 1 can move the selection to another address; a changed list position is
        // the sign of it.
        const int before = addressWindow().Liste().ListIndex();
        QStringList marks;
        for (int i : {3, 4, 5}) {
            marks << f(i);
            if (f(i) == kNotTaken) FieldBoxPut(i, QString());
        }
        Feld_LostFocus(1);
        // The boxes now show the other address, so the saved marks must not be put into it.
        if (addressWindow().Liste().ListIndex() != before) {
            m_switched = true;
            return;
        }
        // marks holds fields 3, 4 and 5 in this order, so field i is found at i - 3. A box that
        // was filled in the meantime is left alone.
        for (int i : {3, 4, 5})
            if (marks.at(i - 3) == kNotTaken && f(i).isEmpty()) FieldBoxPut(i, kNotTaken);
    }
    // A key that is missing counts as "0", so the option is off unless the section sets it to 1.
    bool keyIsOne(const QString& key) {
        return ValOr(IniReadInit(TradeIniPath(), m_section, key, QStringLiteral("0")), 0) == 1;
    }

    void categoryAndName(StepRunner& r);
    void address(StepRunner& r);
    void otherPartyBlock();
    void itemAndMember(StepRunner& r);
    void amounts(StepRunner& r);
    void earlierDeal();
    void postageQuestion();
    void purchase(StepRunner& r);
    void sale(StepRunner& r);
    void tail(StepRunner& r);
    void finalReport();

    // 0 runs the steps of a purchase, any other value those of a sale.
    int m_kind;
    QString m_page;
    QString m_section;
    // The filler the rules return when they find nothing. It is kept here so that set() and the
    // address block can tell it from a real value.
    QString m_dummy;
    QString m_platform;
    // Serves as both flag and explanation: while it is empty the user is not asked for the
    // postage. A later step overwrites an earlier reason, so the last one found is shown.
    QString m_postageQuestion;
    double m_price = 0;
    double m_postage = 0;
    // Set once by nameLeave() and not reset during the run; from then on set() protects existing
    // values.
    bool m_switched = false;
};

void TradeImportRun::categoryAndName(StepRunner& r) {
    r.step(10, [&] { set(0, rule(0)); });
    r.step(11, [&] { set(9, TextFirstWord(Trim(rule(9)), QStringLiteral(" !"))); });
    r.step(12, [&] { set(1, rule(1)); });
    // Splits only when field 2 is empty and a name was found. "Anna Maria Berg" gives "Anna" in
    // field 2 and "Maria Berg" in field 1; a single word goes to field 2 and leaves field 1 empty.
    r.step(13, [&] {
        const QString name = f(1);
        if (!f(2).isEmpty() || name.isEmpty() || name == kNotTaken) return;
        const QString first = TextFirstWord(name, QStringLiteral(" "));
        FieldBoxPut(2, first);
        FieldBoxPut(1, Trim(name.mid(first.size() + 1)));
    });
}

void TradeImportRun::address(StepRunner& r) {
    r.step(20, [&] { set(3, rule(3)); });
    r.step(21, [&] { set(5, rule(5)); });
    r.step(22, [&] {
        set(6, rule(6));
        // A mark that came from the rule or the Dummy value is removed, so a missing country does
        // not appear in the final report.
        if (f(6) == kNotTaken) FieldBoxPut(6, QString());
    });
    r.step(23, [&] {
        // The block is a fallback for pages whose rules gave neither street, postcode nor town.
        // The mark has one character and so counts as missing here.
        if (f(3).size() < 2 && f(4).size() < 2 && f(5).size() < 2) otherPartyBlock();
    });
    r.step(24, [&] { set(14, rule(14)); });
}

void TradeImportRun::otherPartyBlock() {
    FieldAssignments fields;
    if (m_kind == 0) {
        fields = SellerBlockFields(m_page);
    } else {
        // A rule that found no block leaves the marks, so that the missing
        // address is reported and the envelope is skipped.
        const QString block = rule(90, true);
        // The rule answers with the Dummy value when it finds no block, so that value must not be
        // cut into address lines.
        if (Trim(block).isEmpty() || block == m_dummy) return;
        fields = BuyerBlockFields(block);
    }
    // Goes through set(), so the block does not blank out values of an existing address either.
    for (const auto& [field, value] : fields)
        set(field, value);
}

void TradeImportRun::itemAndMember(StepRunner& r) {
    // Field 13 must be filled before this method is called, because the remark copies the title
    // from its box.
    r.step(40, [&] { remark(TradeLabelTitle, f(13)); });
    r.step(41, [&] { set(25, CharsKeep(Trim(rule(m_kind == 0 ? 90 : 25)), QStringLiteral("0123456789"))); });
    r.step(42, [&] { remark(TradeLabelItem, f(25)); });
    if (m_kind == 1)
        r.step(43, [&] {
            set(22, rule(22));
            // Without a usable address from the page, one is built from the item number, provided
            // the number has more than three digits.
            if (f(22).size() < 3 && f(25).size() > 3) FieldBoxPut(22, Trim(TradeItemPageAddress() + f(25)));
        });
    r.step(44, [&] {
        set(33, rule(80));
        // The e-mail address has to be taken from the parentheses first, because the next line
        // shortens the box to the member name.
        if (!EMailCheck(f(14)) && f(33).contains(u'(')) FieldBoxPut(14, MemberTextEMail(f(33)));
        FieldBoxPut(33, MemberTextName(f(33)));
    });
    r.step(45, [&] { remark(TradeLabelMember, f(33)); });
}

void TradeImportRun::amounts(StepRunner& r) {
    r.step(50, [&] { m_price = TradePriceRead(rule(91)); });
    r.step(51, [&] { m_postage = TradePostageRead(rule(92)); });
    // Zero covers both a postage that is missing and one stated as free, so the question comes in
    // either case. It replaces any reason set before the amounts were read.
    if (m_postage <= 0)
        m_postageQuestion = QStringLiteral("Frage nach Porto/Verpackung, weil dieses nicht angegeben ist.");
}

void TradeImportRun::earlierDeal() {
    const QString member = Trim(f(33));
    // An empty member would turn the search pattern into "**", which fits any address.
    if (member.isEmpty()) return;
    const int found = AddressFindLike(u'*' + member + u'*', true);
    if (found < 0) return;
    const QString today = Format(now().date(), QStringLiteral("dd.mm.yyyy"));
    // Only an address whose record contains today's date counts, since the reason given to the
    // user speaks of today.
    if (!addressWindow().Liste().List(found).contains(today)) return;
    m_postageQuestion =
        m_kind == 0 ? QStringLiteral("Frage nach Porto/Verpackung, weil von dieser Person heute schon etwas "
                                     "ersteigert wurde.")
                    : QStringLiteral("Frage nach Porto/Verpackung, weil dieses Person heute schon etwas "
                                     "ersteigert hat.");
}

void TradeImportRun::postageQuestion() {
    if (m_postageQuestion.isEmpty()) return;
    // The item page is opened before the input box appears, so that the user can look up the
    // postage there.
    if (keyIsOne(QStringLiteral("ÖffneLinkBeiOhneVersandgebühr"))) TradeItemPageOpen(f(22));
    // The amount is offered with a decimal comma, the form in which NumberParse reads the answer:
    // 4.5 is shown as "4,5".
    QString current = QString::number(m_postage, 'g', 15);
    current.replace(u'.', u',');
    const QString answer =
        InputBox(MsgTextFormat(QStringLiteral("Bitte den Betrag für Porto und Versand für den Artikel~") +
                               f(13) + QStringLiteral("~angeben (soweit bekannt).~~") + m_postageQuestion),
                 f(0) + QStringLiteral(" - Porto und Versand"), Trim(current));
    // The answer replaces the postage in any case; an empty one makes it 0.
    m_postage = NumberParse(answer);
}

// The name comes first because leaving its field can switch the address that all later steps fill.
// The member name must be in field 33 before earlierDeal(), and the postage question must be
// answered before the price text is written.
void TradeImportRun::purchase(StepRunner& r) {
    categoryAndName(r);
    r.step(14, [&] { nameLeave(); });
    address(r);
    r.step(30, [&] { set(22, rule(22)); });
    r.step(31, [&] { set(13, rule(13)); });
    itemAndMember(r);
    amounts(r);
    r.step(60, [&] { earlierDeal(); });
    r.step(61, [&] { postageQuestion(); });
    r.step(70, [&] { set(34, TradePriceText(m_price, m_postage)); });
    r.step(71, [&] { remark(TradeLabelPrice, f(34)); });
    r.step(72, [&] { remark(TradeLabelEnd, TradeEndTime(rule(93), now())); });
    // Comes before step 74, which passes the list entry of this address to TradePurchaseExtra.
    r.step(73, [&] { Satz_Zusammenfügen(1); });
    r.step(74, [&] {
        const QString booking = TradeBookingText(f(0), f(25), f(13));
        const QString extra = IniRead(TradeIniPath(), QStringLiteral("eBay Ankauf"),
                                      QStringLiteral("ZusatzBemerkungen"), QString());
        const RecordList& list = addressWindow().Liste();
        FieldBoxPut(11, f(11) + TradePurchaseExtra(extra, booking, list.List(list.ListIndex())));
    });
}

void TradeImportRun::sale(StepRunner& r) {
    categoryAndName(r);
    r.step(14, [&] {
        // The result is shared and may still hold the value of an earlier check, so it is cleared
        // before the name field is left.
        DuplicateNameResult = 0;
        nameLeave();
        if (DuplicateNameResult > 0)
            m_postageQuestion = QStringLiteral(
                "Frage nach Porto/Verpackung, weil dieser Name schon eingegeben ist. Rabatt aufs Porto?");
    });
    address(r);
    // The setting carries a hyphen and the country code does not: "D-" matches the code "D". Case
    // is ignored.
    r.step(25, [&] {
        const QString home =
            IniRead(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("D-"));
        if (home.toUpper() != AddressCountryCode().toUpper() + u'-')
            m_postageQuestion = QStringLiteral("Frage nach Porto/Verpackung, weil nicht aus ") + home;
    });
    r.step(26, [&] {
        QString joined = f(1) + f(2) + f(3) + f(4) + f(5);
        // Removes each character of the Dummy value and all blanks, not the value as a whole. With
        // "?" as Dummy, boxes that hold only "?" or nothing leave an empty text, which means there
        // is no address.
        joined = CharsRemove(joined, m_dummy + u' ');
        if (joined.isEmpty())
            m_postageQuestion =
                QStringLiteral("Frage nach Porto/Verpackung, weil keine Anschrift vorhanden ist.");
    });
    // The title is shortened before itemAndMember() copies it into the remarks.
    r.step(30, [&] { set(13, SaleTitleCut(rule(13))); });
    itemAndMember(r);
    // A missing postage or an earlier deal of today replaces the reasons set in steps 14, 25 and
    // 26.
    amounts(r);
    r.step(60, [&] { earlierDeal(); });
    r.step(61, [&] { postageQuestion(); });
    // The fee is worked out from the price alone and written only where IsMakerMachine() is true.
    r.step(70, [&] {
        if (IsMakerMachine()) FieldBoxPut(35, TradeSaleFeeText(m_price));
    });
    r.step(71, [&] { set(34, TradePriceText(m_price, m_postage)); });
    r.step(72, [&] { remark(TradeLabelPrice, f(34)); });
    r.step(73, [&] { remark(TradeLabelEnd, TradeEndTime(rule(93), now())); });
    r.step(74, [&] {
        FieldBoxPut(
            11, f(11) + IniRead(TradeIniPath(), m_section, QStringLiteral("ZusatzBemerkungen"), QString()));
    });
    // Both boxes must still hold the mark; a page that gave a street or a town is not reported
    // here. The item page is opened first if the section asks for it.
    r.step(75, [&] {
        if (f(3) != kNotTaken || f(5) != kNotTaken) return;
        if (keyIsOne(QStringLiteral("ÖffneLinkBeiOhneAdresse"))) TradeItemPageOpen(f(22));
        MsgBox(QStringLiteral("Konnte dem Text aus der Zwischenablage keine Anschrift entnehmen."),
               vbExclamation, m_section);
    });
}

void TradeImportRun::tail(StepRunner& r) {
    r.step(80, [] { Feld_LostFocus(20); });
    r.step(81, [&] { FieldBoxPut(13, TradeTitleGuard(f(13))); });
    r.step(82, [&] { FieldBoxPut(14, TextFirstWord(f(14), QStringLiteral(" "))); });
    // Runs after all remarks are written, so a "~" in the additional remarks of the settings
    // becomes a line break too.
    r.step(83, [&] { FieldBoxPut(11, ReplaceAll(f(11), QStringLiteral("~"), QStringLiteral("\r\n"))); });
    r.step(84, [&] { FieldBoxPut(9, TextFirstWord(f(9), QStringLiteral(",;"))); });
    // The repair changes both names together, so it works on copies that are then written back to
    // their boxes.
    r.step(85, [&] {
        QString surname = f(1), firstName = f(2);
        TradeNameRepair(surname, firstName);
        FieldBoxPut(1, surname);
        FieldBoxPut(2, firstName);
    });
    // Needs field 4 to be short: a postcode from the page stays, and only a missing one is taken
    // from the town.
    r.step(86, [&] {
        QString postcode = f(4), town = f(5);
        TradePostcodeSplit(postcode, town);
        FieldBoxPut(4, postcode);
        FieldBoxPut(5, town);
    });
    // The whole page is searched only when neither the rule nor the member text gave a valid
    // address. Without a hit the box keeps what it has.
    r.step(87, [&] {
        if (EMailCheck(f(14))) return;
        const QString found = PageEMailFind(m_page);
        if (!found.isEmpty()) FieldBoxPut(14, found);
    });
    r.step(88, [&] {
        const QString home =
            IniRead(QString(), QString(), QStringLiteral("KatalogStdLand"), QStringLiteral("D-"));
        const QString country = f(6).toLower();
        // A home country written out is dropped when "D-" is the default. Other countries stay,
        // and so does any text under another default.
        if (home == u"D-" && (country == u"deutschland" || country == u"germany")) FieldBoxPut(6, QString());
    });
    // The last changes to the boxes in this run. The record is put together only after trimming
    // and name case, so that it takes over the finished texts.
    r.step(89, [&] {
        for (int i = 0; i < 36; ++i)
            FieldBoxPut(i, Trim(f(i)));
        for (int i = 1; i <= 5; ++i)
            FieldBoxPut(i, ProperCase(f(i)));
        Satz_Zusammenfügen(1);
    });
    r.step(90, [&] { finalReport(); });
}

void TradeImportRun::finalReport() {
    QString list;
    // Goes through all 36 boxes, not only those marked at the start, as a rule or a Dummy value
    // can also yield the mark. Each line shows the field's label and its tooltip.
    for (int i = 0; i < 36; ++i)
        if (f(i) == kNotTaken)
            list +=
                addressWindow().Bezeichnung1(i).text() + QStringLiteral("  ") + box(i).ToolTipText() + u'~';
    if (list.isEmpty()) return;
    const int answer =
        MsgBox(MsgTextFormat(QStringLiteral("Folgende Felder konnten nicht übernommen werden:~~") + list +
                             QStringLiteral("~~Möchten Sie Felder manuell aus der Zwischenablage zurodnen?")),
               vbQuestion + vbYesNo);
    // Yes opens the clipboard import, where the user can assign the missing fields by hand.
    if (answer == vbYes) ClipboardImportOpen(true);
}

void TradeImportRun::run() {
    AddressWindow& w = addressWindow();
    // The count is taken before the new address is created; an unchanged count is the only sign
    // that none was added, and going on would overwrite the address shown.
    const int before = w.Liste().ListCount();
    mnuAdrAnlegen_Click();
    // A full list refused the address with its own message.
    if (w.Liste().ListCount() == before) return;
    StepRunner r(QStringLiteral("mnuImpPrg_Click"), StepRunner::Mode::Quiet);
    r.step(1, [&] { w.setTabPage(0); });
    // Marks the boxes a page is expected to fill. Postcode and country are left out, so their
    // absence alone is not reported.
    r.step(2, [&] {
        for (int i : {1, 3, 9, 5, 14, 25, 33, 34, 13})
            FieldBoxPut(i, kNotTaken);
    });
    const QString lower = m_page.toLower();
    m_platform = QStringLiteral("eBay");
    // The platform affects only sales: a page that mentions the market domain uses "Hood Verkauf".
    // A purchase uses the section "eBay Ankauf" for either platform.
    if (lower.contains(TradeMarketDomain())) m_platform = QStringLiteral("Hood");
    m_section = m_kind == 0 ? QStringLiteral("eBay Ankauf") : m_platform + QStringLiteral(" Verkauf");
    // Needs m_section, and must come before the first set() or block check, which compare against
    // this value.
    r.step(3, [&] { m_dummy = IniRead(TradeIniPath(), m_section, QStringLiteral("Dummy"), QString()); });
    if (m_kind == 0)
        purchase(r);
    else
        sale(r);
    tail(r);
}

} // namespace

QString TradePageClean(const QString& text) {
    // Brings the spelling "Verkaeufer" into the form of the markers, which are written with "ä".
    QString page = ReplaceAll(text, QStringLiteral("aeufer"), QStringLiteral("äufer"));
    page.replace(QChar(0xA0), u' ');
    page.remove(u'\t');
    // All kinds of line break are first reduced to "\n" and then widened together. Widening "\n"
    // straight away would turn an existing "\r\n" into "\r\r\n".
    page.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    page.replace(u'\r', u'\n');
    page.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return page;
}

void mnuImpPrg_Click(int index) {
    AddressListUndo(0);
    QString page = TradePageClean(clipboardText());
    // For the two known kinds the text must mention eBay or the market domain. Anything else is
    // emptied and so ends in the same message as an empty clipboard, before an address is created.
    if (index == 0 || index == 1) {
        const QString lower = page.toLower();
        if (!lower.contains(u"ebay") && !lower.contains(TradeMarketDomain())) page.clear();
    }
    if (page.isEmpty()) {
        QString caption = menuCaption(index);
        caption.remove(u'&');
        MsgBox(
            MsgTextFormat(QStringLiteral("Markieren und kopieren Sie zuvor die Daten.~~Weitere Informationen "
                                         "finden Sie in der Onlinehilfe.")),
            vbExclamation, QStringLiteral("Übernahme einer Adresse (") + caption + u')',
            DialogHelp{HelpFile(), 4018});
        return;
    }
    TradeImportRun(index, page).run();
}
