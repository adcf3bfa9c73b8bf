#include "env/ini/IniNames.h"

#include "env/ini/IniFile.h"

#include <cstring>

namespace ininames {

namespace {

// Four UTF-16 units at a time, ASCII letters folded without a branch per
// character: a name costs a few instructions per four characters.
constexpr std::uint64_t kLanes = 0x0001000100010001ull;
constexpr std::uint64_t kNotAscii = 0xFF80 * kLanes;
constexpr std::uint64_t kPrime = 0x100000001b3ull;

std::uint64_t load(const QChar* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The word at i of a name of n units: the last one overlaps the one before
// (the same n always gives the same words); names below four units are
// padded with zeros.
std::uint64_t wordAt(const QChar* p, qsizetype i, qsizetype n) {
    if (n >= 4) return load(p + (i + 4 <= n ? i : n - 4));
    std::uint64_t w = 0;
    for (qsizetype k = 0; k < n; ++k)
        w |= std::uint64_t(p[k].unicode()) << (16 * k);
    return w;
}

// Only for units below 128: 0x80 marks the lanes holding 'A'..'Z'.
std::uint64_t foldAscii(std::uint64_t w) {
    const std::uint64_t upper =
        ((w + (0x80 - 'A') * kLanes) ^ (w + (0x80 - 'Z' - 1) * kLanes)) & (0x80 * kLanes);
    return w | (upper >> 2);
}

std::uint64_t finish(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

std::uint64_t hashOf(QStringView folded) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ std::uint64_t(folded.size());
    const QChar* c = folded.data();
    const qsizetype n = folded.size();
    for (qsizetype i = 0; i < n; i += 4)
        h = (h ^ wordAt(c, i, n)) * kPrime;
    return finish(h);
}

} // namespace

Probe probe(QStringView name) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ std::uint64_t(name.size());
    std::uint64_t seen = 0;
    const QChar* c = name.data();
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; i += 4) {
        const std::uint64_t w = wordAt(c, i, n);
        seen |= w;
        h = (h ^ foldAscii(w)) * kPrime;
    }
    Probe p;
    if (seen & kNotAscii) {
        // Beyond ASCII the profile functions' own case rule decides.
        p.folded = inifile::foldName(name.toString());
        p.hash = hashOf(p.folded);
        p.foldWhileComparing = false;
        return p;
    }
    p.name = name;
    p.hash = finish(h);
    return p;
}

bool equalsFolding(const QChar* stored, QStringView asciiName) {
    const QChar* c = asciiName.data();
    const qsizetype n = asciiName.size();
    for (qsizetype i = 0; i < n; i += 4) {
        if (foldAscii(wordAt(c, i, n)) != wordAt(stored, i, n)) return false;
    }
    return true;
}

QString foldedText(const Probe& p) {
    if (!p.foldWhileComparing) return p.folded;
    QString out(p.name.size(), Qt::Uninitialized);
    QChar* o = out.data();
    for (qsizetype i = 0; i < p.name.size(); ++i) {
        const char16_t u = p.name[i].unicode();
        o[i] = QChar(unsigned(u - u'A') < 26u ? char16_t(u + 32) : u);
    }
    return out;
}

} // namespace ininames
