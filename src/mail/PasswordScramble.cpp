#include "mail/PasswordScramble.h"

namespace {

// Blank to tilde in code order, without '"' and '='.
const QString kPlain = QStringLiteral(
    " !#$%&'()*+,-./0123456789:;<>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~");
// The same 93 characters in the program's own order.
const QString kStored = QStringLiteral(
    "cCp3.P*}ZXU\\~v(h!?5;kI2Gs1,wq]Y^uOr<$ndH6`y|ieg:4MtVmxW_Jl>z#0E-N89AB [{/@oDfbSaQ)&K%7RF'TLj+");

} // namespace

QString PasswordScramble(const QString& text, int direction) {
    const bool toStored = direction == -1;
    const QString& from = toStored ? kPlain : kStored;
    const QString& to = toStored ? kStored : kPlain;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const qsizetype at = from.indexOf(c);
        out += at >= 0 ? to[at] : c;
    }
    return out;
}
