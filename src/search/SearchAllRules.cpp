/*
 * Holds the rules of the search over several sources, free of windows and file access.
 * SearchSourcesList offers the sources, whose codes tell the runner what to read; SearchMatcher
 * prepares the text once and then tests line after line. The web functions turn a setting and a
 * text into an address, and the two hit functions shape a found line for the list and for the
 * message.
 */
#include "search/SearchAllRules.h"

#include "common/MessageText.h"
#include "common/TextHelpers.h"
#include "platform/VbRuntime.h"

namespace {

const QString kDefaultWeb = QStringLiteral("https://www.google.de/search?q=");

} // namespace

const QString kSearchKeptCharacters = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyzäöüß*?#[]!");

// The order here is the order offered; the codes do not follow it and must stay as they are,
// because the runner chooses by code.
std::vector<SearchSource> SearchSourcesList(const SearchSourcesInput& in) {
    std::vector<SearchSource> s;
    s.push_back({QStringLiteral("Postleitzahlen und Orte"), 0, true, {}});
    s.push_back({QStringLiteral("Vorwahlen und Postleitzahlen"), 1, true, {}});
    s.push_back({QStringLiteral("Bankleitzahlen und Banken"), 2, true, {}});
    s.push_back({QStringLiteral("Alle Adressen-Dateien im Daten-Ordner ") + in.dataFolder, 5, true, {}});
    if (in.backupHasFiles)
        s.push_back({QStringLiteral("Alle Adressen-Dateien im Datensicherungs-Ordner ") + in.dataFolder +
                         QStringLiteral("/Datensicherung"),
                     6,
                     true,
                     {}});
    s.push_back({QStringLiteral("Aktuelle Adressen"), 3, true, {}});
    // The code keeps the menu index even where an empty entry is skipped: "a", "", "c" give 200
    // and 202.
    for (qsizetype n = 0; n < in.recentFiles.size(); ++n)
        if (!in.recentFiles[n].isEmpty())
            s.push_back({QStringLiteral("Adressen-Datei ") + in.recentFiles[n], 200 + int(n), false,
                         in.recentFiles[n]});
    s.push_back({QStringLiteral("Internet-Suche (") + in.webHost + u')', 4, false, {}});
    if (in.backOffice && !in.mailFolder.isEmpty())
        s.push_back({QStringLiteral("eMail-Eingang: »") + in.mailFolder + QStringLiteral("/*.*«"), 30, true,
                     in.mailFolder});
    return s;
}

// "Köln-Süd 5" becomes "koelnsued5". The pattern signs are kept, so the same function serves the
// search text and the lines.
QString SearchFold(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.toLower().unicode();
        if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || u == u'*' || u == u'?' || u == u'#' ||
            u == u'[' || u == u']' || u == u'!')
            out += QChar(u);
        else if (u == u'ä')
            out += QLatin1String("ae");
        else if (u == u'ö')
            out += QLatin1String("oe");
        else if (u == u'ü')
            out += QLatin1String("ue");
        else if (u == u'ß')
            out += QLatin1String("ss");
    }
    return out;
}

SearchMatcher::SearchMatcher(const QString& text, bool withoutSigns) : m_withoutSigns(withoutSigns) {
    const QString p = QStringLiteral("*") + LCase(Trim(text)) + QStringLiteral("*");
    // The added stars survive the folding because "*" is in the kept set. A text of signs only,
    // such as "--", shrinks to "**".
    m_pattern = withoutSigns ? SearchFold(p) : p;
    const QStringView inner = QStringView(m_pattern).mid(1, m_pattern.size() - 2);
    bool wild = m_pattern.size() < 2;
    for (QChar c : inner)
        wild = wild || c == u'*' || c == u'?' || c == u'#' || c == u'[';
    if (!wild) m_plain = inner.toString();
}

bool SearchMatcher::matches(const QString& line) const {
    const QString folded = m_withoutSigns ? SearchFold(line) : LCase(line);
    // "**" comes from an empty text; its inner part is empty and contained in any line, so
    // everything matches.
    if (!m_plain.isNull() || m_pattern == u"**") return folded.contains(m_plain);
    return Like(folded, m_pattern);
}

// An http address, one without a host or one that strict parsing rejects falls back to the
// default.
QString SearchWebPage(const QString& setting) {
    const QUrl url(Trim(setting), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) return kDefaultWeb;
    return Trim(setting);
}

QString SearchWebHost(const QString& page) {
    return QUrl(page).host();
}

QUrl SearchWebAddress(const QString& page, const QString& text) {
    // Blanks are spared from the encoding so that they can become "+" afterwards. A typed plus is
    // already "%2B" by then and stays distinct: "a+b c" gives "a%2Bb+c".
    QByteArray encoded = QUrl::toPercentEncoding(Trim(text), QByteArray(" "));
    encoded.replace(' ', '+');
    return QUrl::fromEncoded(page.toUtf8() + encoded, QUrl::StrictMode);
}

QString SearchHitText(const QString& text) {
    QString t = CharsTrimLeft(text, QStringLiteral("~ "));
    for (const char* from : {"=", "\t", "\r\n", "°°"})
        t = ReplaceAll(t, QString::fromUtf8(from), QStringLiteral(";"));
    return t;
}

QString SearchHitMessage(const QString& hitLine) {
    QString e = hitLine;
    const QString crlf = QStringLiteral("\r\n");
    // One pass only halves a run of line breaks, so the steps are repeated. ": " gains two breaks
    // in each pass and settles at two: "Tel: 5" has one break after the first pass, then 1 + 2 = 3
    // shrink to 2, and from there 2 + 2 = 4 shrink to 2 again, which leaves the one empty line.
    for (int pass = 0; pass < 10; ++pass) {
        e = ReplaceAll(e, QStringLiteral("~"), crlf);
        e = ReplaceAll(e, QStringLiteral(": "), QStringLiteral(": ") + crlf + crlf);
        e = ReplaceAll(e, QStringLiteral(";"), crlf);
        e = ReplaceAll(e, QStringLiteral("\t"),
                       QStringLiteral(" ") + crlf + QStringLiteral(" ") + crlf + crlf);
        e = ReplaceAll(e, crlf + crlf, crlf);
    }
    return e;
}
