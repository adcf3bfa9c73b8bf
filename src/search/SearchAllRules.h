#pragma once
// "Was könnte das sein?" without a window: the sources offered, the matching
// of a line against the search text, the web search address, the hit lines
// and the message a hit is shown in.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

struct SearchSource {
    QString caption;
    int code = 0; // 0 towns, 1 dialling codes, 2 bank codes, 3 the open list, 4 the web,
                  // 5 the data folder, 6 the backup folder, 30 the mail folder, 200 + n recent file n
    bool checked = true;
    QString path; // the recent file, the mail folder's pattern
};

struct SearchSourcesInput {
    QString dataFolder;
    bool backupHasFiles = false;
    QStringList recentFiles; // by menu index; "" where none exists
    QString webHost;
    bool backOffice = false;
    QString mailFolder; // empty when it holds no file
};
std::vector<SearchSource> SearchSourcesList(const SearchSourcesInput& in);

// The characters kept when "Suche ohne Sonderzeichen" is on.
extern const QString kSearchKeptCharacters;
// Lower-cased, every character outside the kept set dropped, ä ö ü ß spelt
// ae oe ue ss: one pass doing what the three steps do.
QString SearchFold(const QString& text);

class SearchMatcher {
public:
    // T trimmed; `withoutSigns` the option "Suche ohne Sonderzeichen".
    SearchMatcher(const QString& text, bool withoutSigns);
    const QString& pattern() const { return m_pattern; }
    bool withoutSigns() const { return m_withoutSigns; }
    bool matches(const QString& line) const;

private:
    QString m_pattern;
    QString m_plain; // the inner text when the pattern is "*text*" without wildcards
    bool m_withoutSigns;
};

// The web search page: a setting holding an https address, else the default.
QString SearchWebPage(const QString& setting);
QString SearchWebHost(const QString& page);
// The page followed by the trimmed text, percent-encoded as UTF-8, blanks as "+".
QUrl SearchWebAddress(const QString& page, const QString& text);

// The hit text as the list shows it: "~" and blanks trimmed at its start,
// "=", TAB, CR LF and "°°" each a ";".
QString SearchHitText(const QString& text);
// The message of a hit: each part on its own line, ": " followed by an empty one.
QString SearchHitMessage(const QString& hitLine);
