/*
 * Reads the platform settings on each call, with built-in defaults, and finds the path of the
 * import rules. Nothing is cached here.
 */
#include "trade/TradeSettings.h"

#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/VbRuntime.h"

namespace {

// A domain is compared with the lower-cased page text.
QString setting(const char* key, const char* defaultValue) {
    return Trim(IniRead(QString(), QString(), QString::fromLatin1(key), QString::fromLatin1(defaultValue)));
}

} // namespace

QString TradeAuctionDomain() {
    return setting("HandelDomainAuktion", "ebay.de").toLower();
}

QString TradeMarketDomain() {
    return setting("HandelDomainMarkt", "hood.de").toLower();
}

// Not lower-cased like the domains, since upper and lower case can matter in the path of an
// address.
QString TradeItemPageAddress() {
    return setting("HandelArtikelSeite", "https://cgi.ebay.de/ws/eBayISAPI.dll?ViewItem&item=");
}

QString TradeFeedbackHost() {
    return setting("HandelBewertungHost", "feedback.ebay.de");
}

QString TradeIniPath() {
    const QString found = paths::findCaseInsensitive(DataFolder(), QStringLiteral("Import_Handel.ini"));
    // When no spelling of the name is found, the standard path is returned, so callers get a full
    // path even if the file does not exist yet.
    return found.isEmpty() ? DataFolder() + QStringLiteral("/Import_Handel.ini") : found;
}
