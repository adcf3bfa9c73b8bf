#include "env/ini/IniLineEdit.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace inifile {

qsizetype sectionHeaderLine(const std::vector<Line>& lines, const QString& wantedSection) {
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name) && sameFoldedName(name, wantedSection)) return i;
    }
    return -1;
}

// A new section at the end of the file; answers the line of its header.
qsizetype sectionAppend(std::vector<Line>& lines, const QString& section, const QString& crlf) {
    if (!lines.empty() && lines.back().end.isEmpty()) lines.back().end = crlf;
    lines.push_back({u'[' + section + u']', crlf});
    return qsizetype(lines.size()) - 1;
}

// The first line of the key in the section whose header stands at `header`
// (up to the next header), with the key as the file spells it; -1 when the
// section has none.
qsizetype keyLineIn(const std::vector<Line>& lines, qsizetype header, const QString& wantedKey,
                    QStringView* stored) {
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (entryKey(lines[i].text, stored, nullptr) && sameFoldedName(*stored, wantedKey)) return i;
    }
    return -1;
}

void editLines(std::vector<Line>& lines, const QString& section, const QString& key, const QString& value) {
    const QString crlf = QStringLiteral("\r\n");
    const qsizetype header = sectionHeaderLine(lines, foldName(section));
    if (header < 0) {
        sectionAppend(lines, section, crlf);
        lines.push_back({key + u'=' + value, crlf});
        return;
    }
    QStringView stored;
    if (const qsizetype at = keyLineIn(lines, header, foldName(key), &stored); at >= 0) {
        // The stored spelling of the key stays.
        lines[at].text = stored.toString() + u'=' + value;
        return;
    }
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (!trimBlanks(lines[i].text).isEmpty()) lastContent = i;
    }
    if (lines[lastContent].end.isEmpty()) lines[lastContent].end = crlf;
    lines.insert(lines.begin() + lastContent + 1, Line{key + u'=' + value, crlf});
}

// A line "key=value", made in one piece.
QString entryLine(const QString& key, const QString& value) {
    QString line(key.size() + 1 + value.size(), Qt::Uninitialized);
    QChar* at = std::copy(key.cbegin(), key.cend(), line.data());
    *at++ = u'=';
    std::copy(value.cbegin(), value.cend(), at);
    return line;
}

// A key that its new line "key=value" shows as it is: one without a "=" that
// does not make the line a comment.
bool plainNewKey(const QString& key) {
    return key.isEmpty() ||
           (key.front() != u';' && std::none_of(key.cbegin(), key.cend(), [](QChar c) { return c == u'='; }));
}

// A key that plainNewKey takes and that is its own fold: ASCII without
// capitals, "=" or a leading ";".
bool plainOwnFold(const QString& key) {
    if (!key.isEmpty() && key.front() == u';') return false;
    return std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 128 && u != u'=' && !(u >= u'A' && u <= u'Z');
    });
}

// QString's order, character by character, in place: thousands of new keys
// are each compared with the one before.
bool comesBefore(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i].unicode() < b[i].unicode();
    return a.size() < b.size();
}

// Many keys of one section written with one pass: what editLines would do
// key by key, found through an index of the section's keys instead of a
// look through the section per key.
void editLinesAll(std::vector<Line>& lines, const QString& section,
                  const std::vector<std::pair<QString, QString>>& entries) {
    if (entries.empty()) return;
    const QString crlf = QStringLiteral("\r\n");
    qsizetype header = sectionHeaderLine(lines, foldName(section));
    if (header < 0) header = sectionAppend(lines, section, crlf);
    // The line of each key in the section by its fold, the first where a key
    // stands twice: a line of the file as it is (its index), or a new line
    // (-1 - its index among the new ones).
    QHash<QString, qsizetype> keys;
    qsizetype lastContent = header;
    for (qsizetype i = header + 1; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) break;
        if (!trimBlanks(lines[i].text).isEmpty()) lastContent = i;
        QStringView stored;
        if (!entryKey(lines[i].text, &stored, nullptr)) continue;
        const QString folded = foldName(stored.toString());
        if (!keys.contains(folded)) keys.insert(folded, i);
    }
    // New keys go behind the section's last line that is not blank, in their
    // order, and are found by later keys as the lines they are. A new line is
    // made only when a later key changes it; the rest are put together at the
    // end, as one piece of text, for a job that adds thousands.
    struct Added {
        const QString* key;
        const QString* value;
        QString text; // the line, once a later key changed it
    };
    std::vector<Added> added;
    added.reserve(entries.size());
    const auto addedLine = [](const Added& a) {
        return a.text.isNull() ? entryLine(*a.key, *a.value) : a.text;
    };
    // Plain new keys that come in ascending order cannot meet an earlier new
    // one, so they stay out of the index; the first key out of order or not
    // plain puts them in, and the index answers from then on.
    bool ordered = true;
    // The fold of the last new key while they come in order: the key itself
    // where it is its own fold, as nearly every key is.
    std::optional<QStringView> lastNew;
    QString lastNewFold;
    const auto indexAdded = [&] {
        ordered = false;
        for (qsizetype j = 0; j < qsizetype(added.size()); ++j) {
            const QString& key = *added[std::size_t(j)].key;
            if (plainNewKey(key)) keys.insert(foldName(key), -1 - j);
        }
    };
    for (const auto& [key, value] : entries) {
        // A plain key of ASCII without capitals, new and in order, needs
        // neither its fold made nor the index: one look at it instead.
        if (ordered && keys.isEmpty() && plainOwnFold(key) && (!lastNew || comesBefore(*lastNew, key))) {
            added.push_back({&key, &value, {}});
            lastNew = QStringView(key);
            continue;
        }
        const bool ownFold = plainOwnFold(key);
        const QString folded = ownFold ? key : foldName(key);
        const bool plain = ownFold || plainNewKey(key);
        if (ordered && !(plain && (!lastNew || comesBefore(*lastNew, folded)))) indexAdded();
        if (const auto k = keys.constFind(folded); k != keys.cend()) {
            QString current = *k >= 0 ? lines[std::size_t(*k)].text : addedLine(added[std::size_t(-1 - *k)]);
            QStringView stored;
            entryKey(current, &stored, nullptr);
            // The stored spelling of the key stays.
            QString changed = stored.toString() + u'=' + value;
            if (*k >= 0)
                lines[std::size_t(*k)].text = std::move(changed);
            else
                added[std::size_t(-1 - *k)].text = std::move(changed);
            continue;
        }
        added.push_back({&key, &value, {}});
        const qsizetype at = -qsizetype(added.size());
        if (plain) {
            if (ordered) {
                lastNewFold = folded;
                lastNew = QStringView(lastNewFold);
            } else {
                keys.insert(folded, at);
            }
            continue;
        }
        QStringView stored;
        const QString line = addedLine(added.back());
        if (!entryKey(line, &stored, nullptr)) continue;
        const QString shown = foldName(stored.toString());
        if (!keys.contains(shown)) keys.insert(shown, at);
    }
    if (added.empty()) return;
    if (lines[std::size_t(lastContent)].end.isEmpty()) lines[std::size_t(lastContent)].end = crlf;
    qsizetype size = 0;
    for (const Added& a : added)
        size += (a.text.isNull() ? a.key->size() + 1 + a.value->size() : a.text.size()) + crlf.size();
    QString text(size - crlf.size(), Qt::Uninitialized);
    QChar* at = text.data();
    for (const Added& a : added) {
        if (at != text.data()) at = std::copy(crlf.cbegin(), crlf.cend(), at);
        if (!a.text.isNull()) {
            at = std::copy(a.text.cbegin(), a.text.cend(), at);
            continue;
        }
        at = std::copy(a.key->cbegin(), a.key->cend(), at);
        *at++ = u'=';
        at = std::copy(a.value->cbegin(), a.value->cend(), at);
    }
    lines.insert(lines.begin() + lastContent + 1, Line{std::move(text), crlf});
}

} // namespace inifile
