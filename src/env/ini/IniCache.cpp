#include "env/ini/IniCache.h"
#include "env/ini/IniHeldWrites.h"

#include "platform/TextFile.h"

namespace inifile {

std::optional<Stamp> stampFrom(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    Stamp s;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.ctimeNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return s;
}

std::optional<Stamp> stampOf(const QByteArray& native) {
    struct stat st;
    if (::stat(native.constData(), &st) != 0) return std::nullopt;
    return stampFrom(st);
}

std::optional<Stamp> stampOfOpen(int fd) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return stampFrom(st);
}

qint64 wallNs() {
    return nowMsSinceEpoch() * 1'000'000;
}

void parseInto(const QString& text, Parsed& parsed) {
    parsed.clear();
    Section* current = nullptr;
    qsizetype start = 0;
    while (start < text.size()) {
        const auto [end, length] = textfile::lineEndAt(text, start);
        const QStringView line = QStringView(text).mid(start, end - start);
        start = end + (length == 0 ? 1 : length);
        QStringView name, value;
        if (headerName(line, &name)) {
            // A second section of the same name is never looked at.
            current = parsed.sections.insert(ininames::probe(name), Section{});
            continue;
        }
        if (current && entryKey(line, &name, &value))
            current->insert(ininames::probe(name), readerValue(value));
    }
}

std::optional<Value> valueInText(const QString& text, const QString& section, const QString& key) {
    Parsed parsed;
    parseInto(text, parsed);
    const Section* s = parsed.section(section);
    const Value* value = s ? s->find(ininames::probe(key)) : nullptr;
    if (!value) return std::nullopt;
    return *value;
}

bool mayStillChange(qint64 mtimeNs, qint64 ctimeNs, qint64 nowNs) {
    // Whole seconds: the file system keeps no finer time stamps.
    const qint64 window = mtimeNs % 1'000'000'000 == 0 ? kCoarseRacyWindowNs : kRacyWindowNs;
    return nowNs - mtimeNs < window || nowNs - ctimeNs < window;
}

namespace {

// What a read gets: a write held for the key, else the file's value.
std::optional<Value> heldOrStored(const QString& path, const QString& sectionArg, const QString& keyArg,
                                  bool fresh, bool* fileFound) {
    QString ownSection, ownKey;
    const QString& section = nameArg(sectionArg, ownSection);
    const QString& key = nameArg(keyArg, ownKey);
    // Nearly always nothing is held: that is seen without a call.
    if (!held().files.empty()) {
        if (std::optional<Value> v = heldValue(path, section, key)) {
            if (fileFound) *fileFound = true;
            return v;
        }
    }
    return cache().lookup(path, section, key, fresh, fileFound);
}

} // namespace

std::optional<Value> read(const QString& path, const QString& sectionArg, const QString& keyArg,
                          bool* fileFound) {
    return heldOrStored(path, sectionArg, keyArg, false, fileFound);
}

std::optional<Value> readFresh(const QString& path, const QString& sectionArg, const QString& keyArg,
                               bool* fileFound) {
    return heldOrStored(path, sectionArg, keyArg, true, fileFound);
}

void cacheDrop() {
    cache().dropAll();
}

} // namespace inifile
