#include "env/ini/IniHeldWrites.h"
#include "env/ini/IniLineEdit.h"

#include <QFileInfo>

#include <utility>

namespace inifile {

QString heldKey(const QString& section, const QString& key) {
    // A job holds thousands of keys of one section: its fold is kept.
    static QString lastSection, lastFolded;
    if (section != lastSection) {
        lastFolded = foldName(section);
        lastSection = section;
    }
    const QString foldedKey = foldName(key);
    QString k(lastFolded.size() + 1 + foldedKey.size(), Qt::Uninitialized);
    QChar* at = std::copy(lastFolded.cbegin(), lastFolded.cend(), k.data());
    *at++ = u'\n';
    std::copy(foldedKey.cbegin(), foldedKey.cend(), at);
    return k;
}

void hold(HeldFile& f, const QString& section, const QString& key, const QString& value) {
    const auto [it, added] = f.latest.try_emplace(heldKey(section, key), qsizetype(f.ops.size()));
    if (!added) {
        HeldFile::Op& op = f.ops[std::size_t(it->second)];
        op.value = value;
        // A plain write after an add: the value written counts, not the adds.
        op.adds.clear();
        op.sum = {};
        return;
    }
    f.ops.push_back({section, key, value, {}, {}});
}

std::optional<Value> heldValue(const QString& path, const QString& section, const QString& key) {
    HeldWrites& h = held();
    if (h.files.empty()) return std::nullopt;
    HeldFile* file = h.last(path);
    if (!file) {
        auto found = h.files.find(path);
        if (found == h.files.end()) return std::nullopt;
        file = &found->second;
        h.remember(path, *file);
    }
    auto it = file->latest.find(heldKey(section, key));
    if (it == file->latest.end()) return std::nullopt;
    return readerValue(file->ops[std::size_t(it->second)].value);
}

// The value a held write leaves: the value written, or the held adds applied
// one by one, as the adds one after the other would have, to the value the
// file holds now (`stored`, null when it holds none).
QString heldOpValue(const HeldFile::Op& op, QStringView stored) {
    if (op.adds.empty() || !op.sum) return op.value;
    std::optional<Value> current;
    if (!stored.isNull()) current = readerValue(stored);
    QString text;
    for (const double add : op.adds) {
        text = op.sum(current, add).first;
        current = readerValue(text);
    }
    return text;
}

// All held writes of one file applied to its lines with one pass: what
// editLines would do key by key, found through an index of the sections.
void applyHeld(std::vector<Line>& lines, const HeldFile& file) {
    const QString crlf = QStringLiteral("\r\n");
    struct SectionAt {
        qsizetype lastContent;
        std::unordered_map<QString, qsizetype> keys;
    };
    std::unordered_map<QString, SectionAt> sections;
    SectionAt* current = nullptr;
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        QStringView name;
        if (headerName(lines[i].text, &name)) {
            // Only the first section of a name is ever written to.
            auto [it, added] = sections.try_emplace(foldName(name.toString()), SectionAt{i, {}});
            current = added ? &it->second : nullptr;
            continue;
        }
        if (!current) continue;
        if (!trimBlanks(lines[i].text).isEmpty()) current->lastContent = i;
        QStringView stored;
        if (entryKey(lines[i].text, &stored, nullptr))
            current->keys.try_emplace(foldName(stored.toString()), i);
    }
    std::unordered_map<qsizetype, std::vector<Line>> insertAfter;
    std::vector<QString> newOrder;
    std::unordered_map<QString, std::pair<QString, std::vector<Line>>> newSections;
    // A job writes thousands of keys of one section: its fold and place are
    // looked up once for a run of them.
    const QString* lastSpelling = nullptr;
    SectionAt* known = nullptr;
    std::vector<Line>* added = nullptr;
    for (const HeldFile::Op& op : file.ops) {
        if (!lastSpelling || !sameText(*lastSpelling, op.section)) {
            lastSpelling = &op.section;
            const QString folded = foldName(op.section);
            auto s = sections.find(folded);
            known = s != sections.end() ? &s->second : nullptr;
            added = nullptr;
            if (!known) {
                auto n = newSections.find(folded);
                if (n == newSections.end()) {
                    newOrder.push_back(folded);
                    n = newSections.emplace(folded, std::make_pair(op.section, std::vector<Line>{})).first;
                }
                added = &n->second.second;
            }
        }
        if (known) {
            auto k = known->keys.find(foldName(op.key));
            if (k != known->keys.end()) {
                QStringView stored, value;
                entryKey(lines[std::size_t(k->second)].text, &stored, &value);
                lines[std::size_t(k->second)].text = stored.toString() + u'=' + heldOpValue(op, value);
            } else {
                insertAfter[known->lastContent].push_back({entryLine(op.key, heldOpValue(op, {})), crlf});
            }
            continue;
        }
        added->push_back({entryLine(op.key, heldOpValue(op, {})), crlf});
    }
    std::vector<Line> out;
    out.reserve(lines.size() + file.ops.size() + newOrder.size());
    for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
        out.push_back(std::move(lines[std::size_t(i)]));
        auto ins = insertAfter.find(i);
        if (ins == insertAfter.end()) continue;
        if (out.back().end.isEmpty()) out.back().end = crlf;
        for (Line& l : ins->second)
            out.push_back(std::move(l));
    }
    for (const QString& section : newOrder) {
        if (!out.empty() && out.back().end.isEmpty()) out.back().end = crlf;
        auto& [spelling, entries] = newSections[section];
        out.push_back({u'[' + spelling + u']', crlf});
        for (Line& l : entries)
            out.push_back(std::move(l));
    }
    lines = std::move(out);
}

bool applyHeldOf(const QString& path, std::vector<Line>& lines) {
    HeldWrites& h = held();
    const auto file = h.files.find(path);
    if (file == h.files.end()) return false;
    applyHeld(lines, file->second);
    return true;
}

// What the file holds now is in it: the held writes are written.
void heldWritten(const QString& path) {
    held().forgetLast();
    held().files.erase(path);
}

// The file's text, or "" for a missing one; nullopt when it cannot be read.
std::optional<QString> textOrEmpty(const QString& path) {
    if (!QFileInfo::exists(path)) return QString();
    return readText(path);
}

} // namespace inifile
