#pragma once
// Section and key names of a parsed INI file, looked up ignoring case as the
// profile functions compared them. A name is folded and hashed in one pass;
// plain ASCII names (nearly all of them) are compared without being copied,
// so a cached read allocates nothing.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <vector>

namespace ininames {

// A name ready for look-up: its hash over the folded characters, and either
// the name as given (ASCII, folded while comparing) or its folded copy.
struct Probe {
    QStringView name; // only for ASCII names
    std::uint64_t hash = 0;
    bool foldWhileComparing = true;
    QString folded; // only for names beyond ASCII
};

Probe probe(QStringView name);
// The folded text itself, as stored in a table.
QString foldedText(const Probe& p);
// An ASCII name as given against a stored folded one of the same length.
bool equalsFolding(const QChar* stored, QStringView asciiName);

// Names in the order first seen, each with its value; a name seen again is
// not taken (the first section and the first key of a name count).
template <typename Value> class Table {
public:
    // The new entry's value; null when the name is already there. The
    // pointer holds until the next insert.
    Value* insert(const Probe& p, Value value) {
        if (find(p)) return nullptr;
        if ((m_entries.size() + 1) * 2 > m_slots.size()) grow();
        m_entries.push_back({p.hash, foldedText(p), std::move(value)});
        place(m_entries.size() - 1);
        return &m_entries.back().value;
    }

    Value* find(const Probe& p) { return const_cast<Value*>(std::as_const(*this).find(p)); }
    const Value* find(const Probe& p) const {
        if (m_slots.empty()) return nullptr;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = p.hash & mask;; i = (i + 1) & mask) {
            const std::int32_t e = m_slots[i];
            if (e < 0) return nullptr;
            const Entry& entry = m_entries[std::size_t(e)];
            if (entry.hash == p.hash && matches(entry.name, p)) return &entry.value;
        }
    }

private:
    struct Entry {
        std::uint64_t hash;
        QString name;
        Value value;
    };

    static bool matches(const QString& stored, const Probe& p) {
        if (!p.foldWhileComparing) return stored == p.folded;
        return stored.size() == p.name.size() && equalsFolding(stored.constData(), p.name);
    }

    void place(std::size_t entry) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = m_entries[entry].hash & mask;
        while (m_slots[i] >= 0)
            i = (i + 1) & mask;
        m_slots[i] = std::int32_t(entry);
    }

    void grow() {
        m_slots.assign(m_slots.empty() ? 16 : m_slots.size() * 2, -1);
        for (std::size_t e = 0; e < m_entries.size(); ++e)
            place(e);
    }

    std::vector<Entry> m_entries;
    std::vector<std::int32_t> m_slots; // index into m_entries, -1 free
};

} // namespace ininames
