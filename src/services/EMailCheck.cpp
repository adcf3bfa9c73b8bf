#include "services/EMailCheck.h"

namespace {

bool allowed(QChar c) {
    static const QString others = QStringLiteral("@.!#$%'+-=?^_`{|}~");
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           others.contains(c);
}

} // namespace

bool EMailCheck(const QString& address) {
    if (address.size() < 3) return false;
    const qsizetype at = address.indexOf(u'@');
    if (at < 0) return false;
    if (address.indexOf(u'.', at + 1) < 0) return false;
    if (address.contains(QStringLiteral("@."))) return false;
    if (address.indexOf(u'@', at + 1) >= 0) return false;
    if (address.endsWith(u'.')) return false;
    const QString lower = address.toLower();
    for (const char* scheme : {"http://", "https://", "ftp://"})
        if (lower.contains(QLatin1String(scheme))) return false;
    for (QChar c : address)
        if (!allowed(c)) return false;
    return true;
}
