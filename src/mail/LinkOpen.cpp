#include "LinkOpen.h"

#include "platform/Shell.h"
#include "platform/VbRuntime.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

bool openOne(QString link) {
    link = Trim(link);
    while (link.endsWith(u'.') || link.endsWith(u','))
        link.chop(1);
    if (link.isEmpty()) return false;
    static const QRegularExpression mail(QStringLiteral("^[^\\s@:/]+@[^\\s@:/]+\\.[^\\s@:/]+$"));
    if (mail.match(link).hasMatch()) return shell::openUrl(QStringLiteral("mailto:") + link);
    if (LCase(link).startsWith(QStringLiteral("www.")))
        return shell::openUrl(QStringLiteral("http://") + link);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(link).hasMatch() ? shell::openUrl(link) : shell::openDocument(link);
}

} // namespace

bool LinkOpen(const QString& text) {
    bool started = false;
    for (const QString& part : text.split(u'|'))
        started = openOne(part) || started;
    return started;
}
