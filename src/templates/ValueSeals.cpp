#include "templates/ValueSeals.h"

#include <algorithm>

namespace {

// "{" becomes U+E000, "%" U+E001, "~" U+E002 and "^" U+E003.
constexpr char16_t kFirstStandIn = 0xE000;

} // namespace

const QString SealableChars = QStringLiteral("{%~^");

QString ValueSeal(const QString& value, const QString& chars) {
    // Most values hold none of the characters: they go back unchanged, uncopied.
    const auto sealable = [&](QChar c) { return chars.contains(c) && SealableChars.contains(c); };
    const QChar* const begin = value.constData();
    const QChar* const end = begin + value.size();
    const QChar* const first = std::find_if(begin, end, sealable);
    if (first == end) return value;
    QString sealed = value;
    for (qsizetype i = first - begin; i < sealed.size(); ++i) {
        // A character of `chars` outside SealableChars gets slot -1 and stays as it is.
        const qsizetype slot = chars.contains(sealed.at(i)) ? SealableChars.indexOf(sealed.at(i)) : -1;
        if (slot >= 0) sealed[i] = QChar(char16_t(kFirstStandIn + slot));
    }
    return sealed;
}

QString ValueSealsOpen(const QString& text) {
    const auto standIn = [](QChar c) {
        // The difference is an int, so characters below U+E000 give a negative slot and fail the
        // range test.
        const int slot = c.unicode() - kFirstStandIn;
        return slot >= 0 && slot < SealableChars.size();
    };
    const QChar* const begin = text.constData();
    const QChar* const end = begin + text.size();
    const QChar* const first = std::find_if(begin, end, standIn);
    if (first == end) return text;
    QString open = text;
    for (qsizetype i = first - begin; i < open.size(); ++i)
        if (standIn(open.at(i))) open[i] = SealableChars.at(open.at(i).unicode() - kFirstStandIn);
    return open;
}
