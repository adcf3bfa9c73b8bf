#include "IniNames.h"

#include "IniFile.h"

namespace ininames {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t hashOf(QStringView folded) {
    std::uint64_t h = kFnvOffset;
    for (QChar c : folded)
        h = (h ^ c.unicode()) * kFnvPrime;
    return h;
}

} // namespace

Probe probe(QStringView name) {
    std::uint64_t h = kFnvOffset;
    const char16_t* c = name.utf16();
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t u = c[i];
        if (u >= 128) {
            // Beyond ASCII the profile functions' own case rule decides.
            Probe p;
            p.folded = inifile::foldName(name.toString());
            p.hash = hashOf(p.folded);
            p.foldWhileComparing = false;
            return p;
        }
        if (unsigned(u - u'A') < 26u) u = char16_t(u + 32);
        h = (h ^ u) * kFnvPrime;
    }
    Probe p;
    p.name = name;
    p.hash = h;
    return p;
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
