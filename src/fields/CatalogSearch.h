#pragma once
// The menu's catalogue searches ("BLZ oder Bank", "PLZ oder Ort", "Vorwahl
// oder PLZ"): a term with wildcards against every line of every catalogue of
// its kind, all countries, the matching lines read in a message box; and
// going back to the address shown before (Ctrl+G).
#include <QString>

#include <functional>

struct CatalogSearchKind {
    QString setting;
    QString title;
    QString prompt;
    QString fileMask;
    QString busy;
    QString perHit;
    QString heading;
    QString none;
    int limit = 25;
};
const CatalogSearchKind& BankSearchKind();
const CatalogSearchKind& TownSearchKind();
const CatalogSearchKind& DiallingSearchKind();

struct CatalogSearchHits {
    int count = 0;
    // "Plz_Ort-12345=Berlin~" per hit below the limit.
    QString lines;
};
// Every line (the section header too), lower-cased, against "*term*".
CatalogSearchHits CatalogSearchRun(const QString& folder, const CatalogSearchKind& kind, const QString& term,
                                   const std::function<void(int count)>& hit = {});
QString CatalogSearchMessage(const CatalogSearchKind& kind, const QString& term,
                             const CatalogSearchHits& hits);
// The whole command: asks, searches, shows, and asks again after "Ja".
void CatalogSearchCommand(const CatalogSearchKind& kind);

void mnuSucheBlzBank_Click();
void mnuSuchePlzOrt_Click();
void mnuSucheVorwahlPlz_Click();
void mnuSucheLastAdresse_Click();
