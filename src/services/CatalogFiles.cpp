/*
 * Looks up and stores catalogue values: the country part of a postcode, or the catalogue country,
 * picks the file, and the remaining text is the key. Writers run through catalogWrite, which
 * tidies the value, makes sure of the folder and then stores. The bank and town readers split a
 * list into the shared token list and can let the installed chooser decide. The two batch classes
 * serve long jobs: the bank batch holds its writes back until commit(), the town batch writes at
 * once and keeps its cache in step.
 */
#include "services/CatalogFiles.h"

#include "common/FilePaths.h"
#include "common/NumberFormat.h"
#include "common/TextFiles.h"
#include "common/TextHelpers.h"
#include "common/TokenList.h"
#include "env/DisplayValues.h"
#include "env/ini/Ini.h"
#include "env/ini/IniWriteKeys.h"
#include "platform/Paths.h"
#include "platform/TextBox.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/AddressWindow.h"
#include "services/CatalogChoice.h"
#include "services/CatalogFolder.h"

#include <algorithm>

namespace {

const QString kSeparators = QStringLiteral(";,");

// Only these may stand between a catalogue's stem and ".txt": anything else
// could lead the file name out of the folder or onto another file.
bool countryNamesFile(const QString& country) {
    // Spelled-out ranges keep to ASCII; an empty country passes and gives the bare stem, such as
    // "Blz-.txt".
    for (QChar c : country)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))) return false;
    return true;
}

QString withoutOneDash(QString country) {
    if (country.endsWith(u'-')) country.chop(1);
    return country;
}

QString catalogFile(const QString& stem, const QString& country) {
    if (!countryNamesFile(country)) return {};
    return paths::findCaseInsensitive(CatalogFolder(), stem + country + QStringLiteral(".txt"));
}

// Neither trimming copies a value that has nothing to cut, as nearly none has.
QString valueTidied(const QString& value) {
    // "Bonn;Köln;, " becomes "Bonn;Köln": blanks go first, so that the separators stand at the end
    // when they are cut.
    return CharsTrimRight(Trim(value), kSeparators);
}

// Tidies the value and, where the catalogue can be written, stores it: the
// answer is the form in which it is stored. `folderReady` makes the folder;
// `store(file, section, key, value)` stores and answers the stored form. Not
// a function object: the bank-code conversion writes thousands.
template <typename FolderReady, typename Store>
QString catalogWrite(const QString& file, const QString& section, const QString& key, QString& value,
                     FolderReady&& folderReady, Store&& store) {
    // The caller's variable is changed even when nothing can be stored. The file is tested before
    // the folder, so a refused country never causes a folder to be made.
    value = valueTidied(value);
    if (file.isEmpty() || !folderReady()) return value;
    value = store(file, section, key, value);
    return value;
}

QString catalogWrite(const QString& file, const QString& section, const QString& key, QString& value) {
    return catalogWrite(file, section, key, value, CatalogFolderEnsure, IniWrite);
}

QString bankKeyToWrite(const QString& bankCode) {
    QString key = Trim(bankCode);
    // Looked for first: a conversion writes thousands of codes without one.
    if (std::find(key.cbegin(), key.cend(), u',') != key.cend()) key.replace(u',', u' ');
    return key;
}

bool fileReadable(const QString& file) {
    return !file.isEmpty() && FileExists(file);
}

std::optional<QString> choose(bool removeDuplicates) {
    QStringList entries;
    // Reads the tokens left by the last TokensSplit, counted from 1, so no other split may come
    // between that call and this one.
    for (int i = 1; i <= TokenCount; ++i) {
        const QString entry = Trim(TokenList[size_t(i)]);
        if (removeDuplicates && entries.contains(entry)) continue;
        entries << entry;
    }
    return catalogChooser()(entries);
}

// Whether the postcode text carries a country ("CH-8000"): it starts with
// no number other than 0 and its first "-" stands at position 2 or later.
bool hasCountryPrefix(const QString& postcode) {
    // "CH-8000" has its dash at position 3 and qualifies; "-8000" has it at 1 and "53111-1" starts
    // with a number, so neither does.
    return LeadingNumberOrSign(postcode) == 0 && InStr(postcode, QStringLiteral("-")) >= 2;
}

QString bankRead(const QString& file, bool readable, const QString& bankCode, int choice) {
    if (!readable) return {};
    // The key has at least two digits: "5" looks for "05". Callers check IsNumeric first, since
    // CDbl needs a number; CLng raises the overflow error.
    const QString key = Format(double(CLng(CDbl(bankCode))), QStringLiteral("00"));
    const QString value = IniRead(file, QStringLiteral("BLZ"), key, QString());
    TokensSplit(Trim(value), QStringLiteral(";"));
    // Without a choice the whole list goes back unsplit; a cancelled choice gives "".
    if (choice == 1 && TokenCount > 1) return choose(false).value_or(QString());
    return value;
}

} // namespace

namespace {

// The country (without its dash) and the key of a postcode's entry.
std::pair<QString, QString> postcodeCountryAndKey(const QString& postcode, bool commasToBlanks) {
    QString text = Trim(postcode);
    if (commasToBlanks) text.replace(u',', u' ');
    QString country = CatalogCountry;
    QString key = text;
    // "ch-8000" gives "CH" and "8000", while "53111" keeps the catalogue country and is the key as
    // a whole.
    if (hasCountryPrefix(text)) {
        const int dash = int(text.indexOf(u'-'));
        country = UCase(text.left(dash + 1));
        key = text.mid(dash + 1);
    }
    return {withoutOneDash(country), key};
}

} // namespace

CatalogEntryPlace PostcodeCatalogPlace(const QString& stem, const QString& postcode, bool commasToBlanks) {
    const auto [country, key] = postcodeCountryAndKey(postcode, commasToBlanks);
    return {catalogFile(stem, country), key};
}

QString BankCatalogFile() {
    return catalogFile(QStringLiteral("Blz-"), withoutOneDash(CatalogCountry));
}

QString BankCatalogWrite(const QString& bankCode, QString& names) {
    return catalogWrite(BankCatalogFile(), QStringLiteral("BLZ"), bankKeyToWrite(bankCode), names);
}

QString TownCatalogWrite(const QString& postcode, QString& towns) {
    const CatalogEntryPlace place = PostcodeCatalogPlace(QStringLiteral("Plz_Ort-"), postcode, true);
    return catalogWrite(place.file, QStringLiteral("PLZ"), place.key, towns);
}

QString DiallingCodeCatalogWrite(const QString& postcode, QString& codes) {
    const CatalogEntryPlace place = PostcodeCatalogPlace(QStringLiteral("PLZ_Vorwahl-"), postcode, false);
    return catalogWrite(place.file, QStringLiteral("PLZ"), place.key, codes);
}

QString BankCatalogRead(const QString& bankCode, int& choice) {
    // Set before the checks, so the caller gets 0 or 1 back even when the answer is "".
    choice = choice == 0 ? 0 : 1;
    if (!IsNumeric(bankCode)) return {};
    const QString file = BankCatalogFile();
    return bankRead(file, fileReadable(file), bankCode, choice);
}

// m_file must be declared before m_readable, because members are initialised in that order and the
// second uses the first.
BankCatalogBatch::BankCatalogBatch() : m_file(BankCatalogFile()), m_readable(fileReadable(m_file)) {}

QString BankCatalogBatch::read(const QString& bankCode) {
    // A catalogue that was not there when the batch began holds nothing to
    // find; only this batch's own writes, which its caller keeps.
    if (!m_readable || !IsNumeric(bankCode)) return {};
    return bankRead(m_file, m_readable, bankCode, 0);
}

QString BankCatalogBatch::write(const QString& bankCode, QString& names) {
    // The write itself is left for commit().
    return catalogWrite(
        m_file, QStringLiteral("BLZ"), bankKeyToWrite(bankCode), names,
        [this] {
            // The optional remembers a failure too, so the folder is tried once per batch, at the
            // first write with a usable file name.
            if (!m_folderReady) m_folderReady = CatalogFolderEnsure();
            return *m_folderReady;
        },
        [this](const QString&, const QString&, const QString& key, const QString& value) {
            // Only the stored form is worked out and queued here, so the answer is known before
            // the file changes.
            QString stored = IniStoredForm(value);
            m_writes.emplace_back(key, stored);
            return stored;
        });
}

bool BankCatalogBatch::commit(const std::function<bool()>& beforeCommit) {
    // With nothing queued the result is that of beforeCommit, or true without one.
    if (m_writes.empty()) return !beforeCommit || beforeCommit();
    const bool ok = IniWriteStoredKeys(m_file, QStringLiteral("BLZ"), m_writes, beforeCommit);
    // Emptied after a failed write as well, so a second commit() does not repeat these entries.
    m_writes.clear();
    return ok;
}

namespace {

// The value of the first line that begins with the key and "=".
QString townLineValue(const QStringList& lines, const QString& key) {
    // The "=" belongs to the match, so key "531" does not hit the line "53111=Bonn"; section heads
    // play no part.
    const QString head = key + u'=';
    for (const QString& line : lines)
        if (line.startsWith(head)) return line.mid(head.size());
    return {};
}

QString townValueAnswered(const QString& list) {
    return CharsTrimLeft(valueTidied(list), kSeparators);
}

} // namespace

// Loads a file on first use and keeps it, an unreadable one as an empty entry. The reference
// points into the hash and must not be used after a later insert for another file.
TownCatalogBatch::Entries& TownCatalogBatch::entries(const QString& file) {
    auto found = m_files.find(file);
    if (found != m_files.end()) return *found;
    Entries e;
    if (fileReadable(file)) {
        try {
            e.lines = textfile::splitLines(TextFileRead(file));
        } catch (const VbError&) {
            e.lines.clear();
        }
        for (const QString& line : e.lines) {
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) continue;
            const QString key = line.left(eq);
            // The first line of a key wins, as in townLineValue; "53111=a=b" is split at the first
            // "=".
            if (!e.first.contains(key)) e.first.insert(key, line.mid(eq + 1));
        }
    }
    return *m_files.insert(file, std::move(e));
}

CatalogEntryPlace TownCatalogBatch::place(const QString& postcode, bool commasToBlanks) {
    const auto [country, key] = postcodeCountryAndKey(postcode, commasToBlanks);
    auto found = m_fileOf.find(country);
    if (found == m_fileOf.end())
        found = m_fileOf.insert(country, catalogFile(QStringLiteral("Plz_Ort-"), country));
    return {*found, key};
}

QString TownCatalogBatch::read(const QString& postcode) {
    // this-> is needed, since the local variable hides the method of the same name.
    const CatalogEntryPlace place = this->place(postcode, false);
    if (place.file.isEmpty() || place.key.isEmpty()) return {};
    const Entries& e = entries(place.file);
    // A key that holds "=" itself is found as the single reader finds it.
    const QString list =
        place.key.contains(u'=') ? townLineValue(e.lines, place.key) : e.first.value(place.key);
    return townValueAnswered(list);
}

QString TownCatalogBatch::write(const QString& postcode, QString& towns) {
    const CatalogEntryPlace place = this->place(postcode, true);
    const QString stored = catalogWrite(
        place.file, QStringLiteral("PLZ"), place.key, towns,
        [this] {
            if (!m_folderReady) m_folderReady = CatalogFolderEnsure();
            return *m_folderReady;
        },
        IniWrite);
    // The cache is updated only with a file, a key and a ready folder; an empty key is never
    // looked up by read().
    if (!place.file.isEmpty() && !place.key.isEmpty() && m_folderReady.value_or(false)) {
        Entries& e = entries(place.file);
        e.first.insert(place.key, stored);
        // Loaded lines are indexed only up to their first "=", so such a key is searched in the
        // lines; put in front, the new line is found before an older one.
        if (place.key.contains(u'=')) e.lines.prepend(place.key + u'=' + stored);
    }
    return stored;
}

QString TownCatalogRead(const QString& postcode, int& choice) {
    choice = choice == 0 ? 0 : 1;
    const CatalogEntryPlace place = PostcodeCatalogPlace(QStringLiteral("Plz_Ort-"), postcode, false);
    if (!fileReadable(place.file)) return {};
    QString list;
    // An empty key is not searched, as it would match any line that starts with "=".
    if (!place.key.isEmpty()) {
        QString text;
        try {
            text = TextFileRead(place.file);
        } catch (const VbError&) {
            return {};
        }
        // Line ends as every reader of the program takes them: CR LF, a lone CR or LF.
        list = townLineValue(textfile::splitLines(text), place.key);
    }
    TokensSplit(Trim(list), QStringLiteral(";"));
    if (choice == 1 && TokenCount > 1) {
        const std::optional<QString> picked = choose(true);
        // A cancelled choice answers the town now in the address field, not "".
        list = picked ? *picked : addressWindow().Feld(FieldTown).Text();
    }
    return townValueAnswered(list);
}

QString DiallingCodeCatalogRead(const QString& postcode) {
    const CatalogEntryPlace place = PostcodeCatalogPlace(QStringLiteral("PLZ_Vorwahl-"), postcode, false);
    // Tested on the key without its country: "CH-8000" is judged by "8000".
    if (!(LeadingNumberOrSign(place.key) > 0)) return {};
    if (!fileReadable(place.file)) return {};
    QString value = IniRead(place.file, QStringLiteral("PLZ"), place.key, QString());
    if (value.startsWith(u';')) value = Trim(value.mid(1));
    return value;
}

QString CountryCodeOf(const QString& postcode, const QString& country, const QString& catalogCountry) {
    static const QStringList codes =
        QStringLiteral("A;ADN;AL;AND;AUS;B;BD;BDS;BG;BH;BIH;BL;BP;BR;BRG;BRN;BRU;BS;BUR;BY;C;CDN;CGO;CH;CI;"
                       "CL;CO;CR;CY;CZ;D;"
                       "DK;DOM;DY;DZ;E;EAK;EAT;EAU;EC;ES;ET;ETH;EW;F;FIN;FJI;FL;FR;GB;GBA;GBG;GBJ;GBM;GBY;"
                       "GBZ;GCA;GH;GO;GR;"
                       "GUY;H;HK;HR;I;IL;IND;IR;IRL;IRQ;IS;J;JA;JOR;K;KAZ;KGZ;KWT;L;LAO;LAR;LS;LV;M;MA;MAL;"
                       "MC;MD;MEX;MK;MOC;"
                       "MS;MW;N;NA;NF;NGN;NIC;NIG;NL;NP;NZ;p;PA;PAK;PE;PI;PL;PTM;PY;R;RA;RB;RC;RCA;RCB;RCH;"
                       "RH;RI;RIM;RL;RM;"
                       "RMM;RN;RO;ROK;ROU;RP;RSM;RSR;RU;RUS;RWA;S;SD;SF;SI;SGP;SK;SLO;SME;SN;SP;SQ;SR;SWA;SY;"
                       "SYR;T;TAD;TC;TG;"
                       "TMN;TN;TR;TT;U;UA;USA;UZB;V;VN;WAG;WAL;WAN;WD;WG;WL;WS;WV;YU;YV;Z;ZA;ZRE;ZW;?")
            .split(u';');
    QString code = catalogCountry;
    if (postcode.isEmpty()) {
        code = QStringLiteral("?");
    } else {
        // The last match wins, so a shorter code must stand before the longer ones it begins:
        // "CH-8000" matches "C" first and ends as "CH-". Case counts here.
        for (const QString& c : codes) {
            if (postcode.startsWith(c)) code = c;
            if (postcode.startsWith(c + u'-')) code = c + u'-';
        }
    }
    const QString land = LCase(Trim(country));
    if (!land.isEmpty()) {
        // A country text overrides the postcode: "F-75001" with "Frankreich" gives "?", since only
        // the words below are known, and "Bundesrepublik Deutschland" gives "D".
        code = QStringLiteral("?");
        const std::pair<const char*, const char*> words[] = {
            {"deutsch", "D"}, {"germany", "D"}, {"österreich", "A"}, {"schweiz", "CH"}, {"dänemark", "DK"}};
        for (const auto& [word, value] : words)
            if (land.contains(QString::fromUtf8(word))) code = QString::fromUtf8(value);
    }
    if (code.isEmpty()) code = QStringLiteral("?");
    return UCase(withoutOneDash(code));
}

QString AddressCountryCode() {
    AddressWindow& w = addressWindow();
    return CountryCodeOf(w.Feld(FieldPostcode).Text(), w.Feld(FieldCountry).Text(), CatalogCountry);
}
