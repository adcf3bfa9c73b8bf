// The INI parser: the file's bytes (all lines but the first) read through the
// profile engine and the section readers, then one key (first line:
// "section|key|value") written and read back.
#include "FuzzSupport.h"

#include "env/ini/Ini.h"
#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

using fuzz::invariant;

namespace {

// In memory where the system has it: every write syncs the file to disk.
const QString& iniPath() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/verzalen-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/verzalen-fuzz-XXXXXX"));
    static const QString path = dir.path() + QStringLiteral("/fuzz.ini");
    return path;
}

QByteArray fileBytes() {
    QFile f(iniPath());
    invariant(f.open(QIODevice::ReadOnly), "the file written can be read");
    return f.readAll();
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool breaks(const QString& s) {
    return s.contains(u'\r') || s.contains(u'\n');
}

bool trimmedLine(const QString& s) {
    return !s.isEmpty() && !isBlank(s.front()) && !isBlank(s.back()) && !breaks(s);
}

// Names and values that stand in the file as themselves: no line end, no
// blanks the reader trims, no enclosing quotes. A section name may hold "]"
// and blanks around it: the header runs to the last "]", and the blanks go
// from the name as from the header.
bool plainSection(const QString& s) {
    return !breaks(s) && std::any_of(s.begin(), s.end(), [](QChar c) { return !isBlank(c); });
}
bool plainKey(const QString& k) {
    return trimmedLine(k) && !k.contains(u'=') && k.front() != u';' && k.front() != u'[';
}
bool plainValue(const QString& v) {
    if (v.isEmpty()) return true;
    const bool quoted = v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front();
    return trimmedLine(v) && !quoted;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype lf = input.indexOf('\n');
    const QStringList spec = cp1252::decode(lf < 0 ? input : input.left(lf)).split(u'|');
    const QByteArray file = lf < 0 ? QByteArray() : input.mid(lf + 1);
    const QString section = spec.value(0), key = spec.value(1), value = spec.value(2);

    const QString& path = iniPath();
    {
        QFile f(path);
        invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size(),
                  "the input file can be written");
    }
    inifile::cacheDrop();
    inifile::read(path, section, key);
    inifile::readFresh(path, section, key);
    IniSectionRead(path, section, QString(), false);
    IniSectionRead(path, section, QStringLiteral("|"), true);
    IniSectionKeys(path, section, QString());
    IniSectionsList(path, QString());

    const qsizetype linesBefore = textfile::splitLines(cp1252::decode(file)).size();
    invariant(inifile::write(path, section, key, value), "a key can be written");
    const QByteArray written = fileBytes();
    const qsizetype linesAfter = textfile::splitLines(cp1252::decode(written)).size();
    if (!breaks(section) && !breaks(key) && !breaks(value))
        invariant(linesAfter >= linesBefore && linesAfter <= linesBefore + 2,
                  "a write replaces a line or adds the key and perhaps its section");
    if (plainSection(section) && plainKey(key) && plainValue(value)) {
        const std::optional<inifile::Value> fresh = inifile::readFresh(path, section, key);
        invariant(fresh && fresh->text == value, "a key written reads back as written");
        const std::optional<inifile::Value> cached = inifile::read(path, section, key);
        invariant(cached && cached->text == value, "the cache holds what was written");
        invariant(inifile::write(path, section, key, value) && fileBytes() == written,
                  "writing the same value again changes nothing");
    }
    // Nothing kept between inputs, so that the leak check has nothing to look into.
    inifile::cacheDrop();
    return 0;
}
