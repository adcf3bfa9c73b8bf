#pragma once
// The look-up catalogues of the data folder's "Kataloge": bank code to bank
// names, postcode to towns, postcode to dialling codes. Each is a small INI
// file per country ("Blz-D.txt", "Plz_Ort-D.txt", "PLZ_Vorwahl-D.txt"); a
// value is a ";" list. The readers answer "" for anything they cannot find,
// the writers replace a stored value and answer the text stored.
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// Where a postcode's catalogue entry lives: the file (its name as found in the
// folder, else as spelled here) and the key. `file` is "" when the country
// part cannot name a catalogue: only ASCII letters and digits may, so that a
// postcode such as "../x-1" never reaches a file outside the folder.
struct CatalogEntryPlace {
    QString file;
    QString key;
};
CatalogEntryPlace PostcodeCatalogPlace(const QString& stem, const QString& postcode, bool commasToBlanks);
// The bank catalogue of the catalogue country ("" when it names none).
QString BankCatalogFile();

QString BankCatalogWrite(const QString& bankCode, QString& names);
QString TownCatalogWrite(const QString& postcode, QString& towns);
QString DiallingCodeCatalogWrite(const QString& postcode, QString& codes);

// Many reads and writes of the bank catalogue in one job (the conversion of
// the Bundesbank's file): the file is found, its being there told and the
// folder made once for the job instead of once per bank code, and the writes
// are collected and reach the file in one change under its lock (IniWriteKeys)
// at commit(). read() answers as BankCatalogRead without a choice, from the
// catalogue as the job found it: the job keeps what it wrote itself. write()
// answers what BankCatalogWrite would store.
class BankCatalogBatch {
public:
    BankCatalogBatch();
    QString read(const QString& bankCode);
    QString write(const QString& bankCode, QString& names);
    // The collected writes in one change of the file. False when it could
    // not be written: it is then as it was. `beforeCommit`, when given, runs
    // once the new bytes are on their way to the disk and before they are put
    // in place (at once when there is nothing to write); its false leaves the
    // file as it was.
    bool commit(const std::function<bool()>& beforeCommit = {});

private:
    QString m_file;
    bool m_readable;
    std::optional<bool> m_folderReady;
    std::vector<std::pair<QString, QString>> m_writes;
};

// Many reads and writes of the town catalogues in one job (the take-over from
// the addresses): each catalogue file is read once, and every later read sees
// what the job wrote. The answers are those of TownCatalogRead without a
// choice and of TownCatalogWrite, as long as nothing else writes the
// catalogues while the batch lives.
class TownCatalogBatch {
public:
    // Where the postcode's entry lives, the file found once per country.
    CatalogEntryPlace place(const QString& postcode, bool commasToBlanks);
    QString read(const QString& postcode);
    QString write(const QString& postcode, QString& towns);

private:
    struct Entries {
        QStringList lines;
        QHash<QString, QString> first; // key -> value of its first line
    };
    Entries& entries(const QString& file);
    QHash<QString, Entries> m_files;
    QHash<QString, QString> m_fileOf;
    std::optional<bool> m_folderReady;
};

// `choice` becomes 0 or 1; with 1 and several stored entries the user picks one.
// Throws VbError 6 for a bank code beyond a 32-bit number.
QString BankCatalogRead(const QString& bankCode, int& choice);
QString TownCatalogRead(const QString& postcode, int& choice);
QString DiallingCodeCatalogRead(const QString& postcode);

// The country code of the address in the field boxes (postcode, country), or "?".
QString AddressCountryCode();
// The same from the two texts and the catalogue country.
QString CountryCodeOf(const QString& postcode, const QString& country, const QString& catalogCountry);

// The choice among several stored entries: the entries as they are offered;
// the text picked, nullopt when the user cancelled. The default shows the
// pick dialog; tests answer instead. An empty function restores the dialog.
using CatalogChooser = std::function<std::optional<QString>(const QStringList& entries)>;
void setCatalogChooser(CatalogChooser chooser);
