// The text of a trade page as the clipboard brings it: first byte "V" a
// sale, anything else a purchase. The cutting of the address blocks gives
// one-line values to the address fields only; a found e-mail address is a
// valid one from the page; amounts are finite; a shortened title is the
// start of the title; the import makes at most one address, a record line of
// 36 fields without a line end, and leaves every earlier address as it was.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"
#include "WidgetStart.h"

#include "env/RunState.h"
#include "platform/Codec.h"
#include "platform/Shell.h"
#include "platform/VbError.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"
#include "services/EMailCheck.h"
#include "trade/TradeExtraction.h"
#include "trade/TradeImport.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <cmath>

using fuzz::invariant;

namespace {

// Rules of every kind the import asks for: line rules, block rules with
// kept line breaks, and amounts.
const char kRules[] =
    "[eBay Ankauf]\r\nDummy=?\r\nZusatzBemerkungen=B: {S_Buchungstext}~{Nachname}\r\n"
    "[eBay Verkauf]\r\nDummy=?\r\n[Hood Verkauf]\r\nDummy=-\r\n"
    "[01 eBay Verkauf]\r\nName:\r\n[13 eBay Ankauf]\r\nArtikel:\r\n[13 eBay Verkauf]\r\n"
    "Artikel:\r\n[90 eBay Ankauf]\r\nNr:\r\n[90 eBay Verkauf]\r\nAn:~|~Ende\r\n"
    "[90 Hood Verkauf]\r\nAn:~|~Ende\r\n[80 eBay Ankauf]\r\nVon:\r\n[80 eBay Verkauf]\r\n"
    "Von:\r\n[91 eBay Ankauf]\r\nPreis:\r\n[92 eBay Ankauf]\r\nPorto:\r\n"
    "[91 eBay Verkauf]\r\nPreis:\r\n[92 eBay Verkauf]\r\nPorto:\r\n[22 eBay Verkauf]\r\nLink:\r\n";

bool isRecordLine(const QString& line) {
    return line.count(u'\t') == 36 && !line.contains(u'\r') && !line.contains(u'\n');
}

void pieces(const QString& page) {
    for (const FieldAssignments& fields : {SellerBlockFields(page), BuyerBlockFields(page)})
        for (const auto& [field, value] : fields) {
            invariant(field == 1 || field == 3 || field == 5 || field == 6 || field == 10,
                      "a block fills address fields only");
            invariant(!value.contains(u'\r') && !value.contains(u'\n'), "a block line is one line");
        }
    const QString email = PageEMailFind(page);
    invariant(email.isEmpty() || (EMailCheck(email) && page.contains(email)),
              "a found address is the page's");
    invariant(std::isfinite(TradePriceRead(page)) && std::isfinite(TradePostageRead(page)),
              "amounts are finite");
    const QString title = page.left(200);
    invariant(title.contains(SaleTitleCut(title)), "a shortened title is part of the title");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::widgetStart(argc, argv);
    shell::setOpener([](const QUrl&) { return true; });
    QFile rules(fuzz::dataFolder() + QStringLiteral("/Import_Handel.ini"));
    if (rules.open(QIODevice::WriteOnly | QIODevice::Truncate)) rules.write(kRules);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    ProgramIniPath = fuzz::dataFolder() + QStringLiteral("/Verzalen.ini");
    if (size == 0 || size > 20000) return 0;
    const int kind = data[0] == 'V' ? 1 : 0;
    const QString page = TradePageClean(fuzz::utf8(data + 1, size - 1));
    invariant(!page.contains(u'\t') && !page.contains(QChar(0xA0)),
              "the cleaned page has no TAB or no-break space");
    pieces(page);
    RecordList& liste = addressWindow().Liste();
    const QString earlier = QString(35, u'\t') + QStringLiteral("alt\t");
    liste.setItems({earlier});
    liste.setListIndex(0);
    QApplication::clipboard()->setText(fuzz::utf8(data + 1, size - 1));
    try {
        mnuImpPrg_Click(kind);
    } catch (const VbError&) {
    }
    invariant(liste.ListCount() == 1 || liste.ListCount() == 2, "at most one address is made");
    invariant(liste.List(0) == earlier, "an earlier address stays as it was");
    for (const QString& line : liste.items())
        invariant(isRecordLine(line), "every address is one record line of 36 fields");
    return 0;
}
