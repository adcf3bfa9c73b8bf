#include "templates/ValueSeals.h"

namespace {

constexpr char16_t kFirstStandIn = 0xE000;

} // namespace

const QString SealableChars = QStringLiteral("{%~^");

QString ValueSeal(const QString& value, const QString& chars) {
    QString sealed = value;
    for (QChar& c : sealed) {
        if (!chars.contains(c)) continue;
        const qsizetype slot = SealableChars.indexOf(c);
        if (slot >= 0) c = QChar(char16_t(kFirstStandIn + slot));
    }
    return sealed;
}

QString ValueSealsOpen(const QString& text) {
    QString open = text;
    for (QChar& c : open) {
        const int slot = c.unicode() - kFirstStandIn;
        if (slot >= 0 && slot < SealableChars.size()) c = SealableChars.at(slot);
    }
    return open;
}
