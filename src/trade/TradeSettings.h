#pragma once
// Where the trade commands find the platforms: the auction site's and the
// marketplace's domains, the item page address to which an item number is
// appended, and the host of the feedback pages (program section of the
// family INI), and the data folder's Import_Handel.ini with its rules.
#include <QString>

QString TradeAuctionDomain();   // HandelDomainAuktion, "ebay.de"
QString TradeMarketDomain();    // HandelDomainMarkt, "hood.de"
QString TradeItemPageAddress(); // HandelArtikelSeite
QString TradeFeedbackHost();    // HandelBewertungHost, "feedback.ebay.de"
// Import_Handel.ini of the data folder, as the folder spells it.
QString TradeIniPath();
