#include "records/CountryCodes.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "common/TokenList.h"
#include "env/Folders.h"
#include "env/ini/Ini.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"

namespace {

QString countryListPath() {
    return paths::findCaseInsensitive(DataFolder(), QStringLiteral("Liste04.txt"));
}

QString underscoresToBlanks(QString text) {
    return text.replace(u'_', u' ');
}

} // namespace

QString CountryFromPostcode(const QString& postcode, const QString& country) {
    if (Trim(country).size() >= 3) return country;
    const QString prefix = TextFirstWord(postcode, QStringLiteral(" 0123456789"));
    if (prefix.isEmpty()) return {};
    return Trim(IniRead(countryListPath(), QStringLiteral("Länderkürzel"), prefix, QString()));
}

QString CountryCodeFind(const QString& text) {
    if (Trim(text).isEmpty()) return {};
    const QString needle = LCase(text);
    QString result;
    for (const QString& line : textfile::readLines(countryListPath())) {
        if (LCase(line).contains(needle)) result = TextFirstWord(line, QStringLiteral("=\t"));
    }
    return result;
}

QString ExchangeEntriesApply(QString text, const std::vector<ExchangeEntry>& entries) {
    for (const auto& [key, replacement] : entries) {
        text = ReplaceAll(text, key, replacement);
        // The blank form only where it differs: a key without "_" that its
        // own replacement contains would otherwise be replaced twice
        // ("Str" -> "Straße" -> "Straßeaße").
        const QString blankKey = underscoresToBlanks(key);
        if (blankKey != key) text = ReplaceAll(text, blankKey, underscoresToBlanks(replacement));
    }
    return text;
}

QString ExchangeListApply(const QString& iniFile, const QString& section, const QString& text) {
    const QString exchangeSection = QStringLiteral("Austauschliste");
    TokensSplit(IniSectionKeys(iniFile, section, QStringLiteral(";")), QStringLiteral(";"));
    std::vector<ExchangeEntry> entries;
    entries.reserve(size_t(TokenCount));
    for (int i = 1; i <= TokenCount; ++i) {
        const QString key = TokenList[size_t(i)];
        entries.emplace_back(key, IniRead(iniFile, exchangeSection, key, key));
    }
    return ExchangeEntriesApply(text, entries);
}
