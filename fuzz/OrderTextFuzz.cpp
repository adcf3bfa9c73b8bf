// The office's clipboard texts: first byte "R" reseller order rows (the
// rest), anything else an order text. Every rule runs on the order's values;
// reseller rows give 36 values each, as many rows as row ends at most.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"
#include "WidgetStart.h"

#include "env/RunState.h"

#include "office/OrderText.h"
#include "office/ResellerImport.h"

using fuzz::invariant;

namespace {

void orderText(const QString& text) {
    const OrderText t(text);
    for (const QString& line : t.lines())
        invariant(!line.isEmpty(), "no empty line is kept");
    const auto v = [&](const char* key) { return t.value(QString::fromLatin1(key)); };
    OrderNamesRule(v("Name:"), v("Vorname:"));
    OrderPostcodeWithPrefix(OrderPostcodeRule(v("PLZ:")), OrderCountryRule(v("Land:")).prefix);
    QString phone = v("Fon:"), mobile;
    OrderPhoneRule(phone, mobile);
    invariant(phone.isEmpty() || mobile.isEmpty(), "a phone moves or stays, never both");
    OrderSupplementRule(v("Zusatz:"), v("Name:"), v("Vorname:"));
    for (QChar c : OrderBankNumberRule(v("kbankkontonr:")))
        invariant(c >= u'0' && c <= u'9', "bank numbers are digits");
    OrderSalutationRule(v("Anrede:"));
    OrderHomepageRule(v("Homepage:"));
    const QString cleaned = OrderFieldCleanup(v("Ort:"));
    invariant(!cleaned.contains(u'^'), "the cleanup removes every ^");
    OrderResellerRule(v("Reseller:"), QString());
    OrderServiceFeeCents(v("ServiceGebNetto:"), v("ServiceGebMwSt:"));
    OrderGrossTotalText(v("GesamtpreisBrutto:"));
    for (const auto& [group, index] : OrderPaymentDeliveryRule(v("Bestellung:"), t.raw()))
        invariant((group == 0 && index >= 1 && index <= 5) || (group == 1 && index >= 1 && index <= 3),
                  "only the options the rule names");
    OrderArticleOrdered(t.raw(), QStringLiteral("verzalen"));
    invariant(OrderQuantityRule(v("Lizenzen:")) >= 1, "a quantity of at least 1");
    const int level = OrderAutomationLevelRule(v("Automatisierungs-Stufe="));
    invariant(level == 10 || level == 9 || (level >= 1 && level <= 4), "a known automation level");
}

void resellerRows(const QString& text) {
    const QList<RecordFieldArray> rows = ResellerRowsParse(text);
    invariant(rows.size() <= text.count(u'\r') + text.count(u'\n'), "a row per row end at most");
    for (const RecordFieldArray& row : rows)
        for (const QString& value : row)
            invariant(!value.contains(u'\t') && !value.contains(u'\r') && !value.contains(u'\n'),
                      "no value holds a TAB or a line end");
}

} // namespace

// The name rules read the program's settings (words kept in lower case):
// they need the program's name, its INI and dialogs that show nothing.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::widgetStart(argc, argv);
    ProgramIniPath = fuzz::dataFolder() + QStringLiteral("/Verzalen.ini");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 'R')
        resellerRows(fuzz::utf8(data + 1, size - 1));
    else
        orderText(fuzz::utf8(data, size));
    return 0;
}
