/*
 * Builds the feedback addresses and hands web pages to the system. An address reaches
 * shell::openUrl only after schemeIs has accepted its scheme and host; item pages may be http or
 * https, feedback pages https only.
 */
#include "trade/TradeLinks.h"

#include "platform/Shell.h"
#include "templates/AddressPlaceholders.h"

#include <QUrl>

namespace {

// Percent-encoding yields plain ASCII ("ü" becomes "%C3%BC"), so the Latin-1 conversion loses
// nothing.
QString component(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString feedbackBase(const QString& host) {
    return QStringLiteral("https://") + host + QStringLiteral("/aw-cgi/eBayISAPI.dll?LeaveFeedbackShow");
}

bool schemeIs(const QString& address, QStringList schemes) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    return url.isValid() && schemes.contains(url.scheme().toLower()) && !url.host().isEmpty();
}

} // namespace

bool TradeItemPageOpen(const QString& address) {
    if (!schemeIs(address, {QStringLiteral("http"), QStringLiteral("https")})) return false;
    return shell::openUrl(address.trimmed());
}

QString FeedbackCloseAddress(const QString& host, const QString& userFrom, const QString& userTo,
                             const QString& item) {
    return feedbackBase(host) + QStringLiteral("&useridfrom=") + component(userFrom) +
           QStringLiteral("&useridto=") + component(userTo) + QStringLiteral("&item=") + component(item);
}

QString FeedbackListAddress(const QString& host, const QString& recordLine, const QString& userTo) {
    // The host is the program's own setting; only the values are encoded.
    const QString withFields =
        AddressPlaceholdersExpand(QStringLiteral("&useridfrom={009}&useridto={UserTo}&item={025}"),
                                  recordLine, PlaceholderCaptions(), component);
    QString address = feedbackBase(host) + withFields;
    // The member is filled in after the expansion. Braces inside the record's values are already
    // "%7B" and "%7D" by then, so a field containing "{UserTo}" is not replaced.
    address.replace(QStringLiteral("{UserTo}"), component(userTo));
    return address;
}

bool FeedbackPageOpen(const QString& address) {
    if (!schemeIs(address, {QStringLiteral("https")})) return false;
    return shell::openUrl(address);
}
