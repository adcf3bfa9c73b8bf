#include "mainwindow/Links.h"

#include "platform/Paths.h"
#include "platform/Shell.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// "name:" before anything but a port number: "localhost:8080" names no scheme.
bool hasScheme(const QString& text) {
    // Digits count as a port only if they run up to a slash or the end of the text.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9]+(/|$))"));
    return scheme.match(text).hasMatch();
}

// As a POSIX shell reads a double-quoted word: only " \ $ ` need a backslash.
QString shellDoubleQuoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\' || c == u'$' || c == u'`') out += u'\\';
        out += c;
    }
    return out + u'"';
}

} // namespace

QStringList LinkKeysTaken(const QStringList& keys, const QString& dataFilePath) {
    // Only the last suffix is dropped: "kunden.2.dat" gives "kunden.2", which the key "Shop
    // [Kunden.2]" matches after folding.
    const QString fileName = LCase(QFileInfo(paths::fromStored(dataFilePath)).completeBaseName());
    const QString own = QStringLiteral(" [") + fileName + u']';
    QStringList taken;
    for (const QString& key : keys) {
        if (key.isEmpty()) continue;
        // A key without " [" belongs to every address file.
        if (key.contains(QStringLiteral(" [")) && !LCase(key).contains(own)) continue;
        taken << key;
    }
    return taken;
}

QString LinkTarget(const QString& linkTemplate, const QString& recordLine, const QStringList& captions) {
    const auto component = [](const QString& value) {
        return QString::fromLatin1(QUrl::toPercentEncoding(value));
    };
    QString target = AddressPlaceholdersExpand(linkTemplate, recordLine, captions, component);
    // The values are encoded already, so this affects only blanks of the template itself. A value
    // "A & B" has become "A%20%26%20B" by then.
    return target.replace(u' ', QStringLiteral("%20"));
}

QString LinkTarget(const QString& linkTemplate, const QString& recordLine) {
    return LinkTarget(linkTemplate, recordLine, PlaceholderCaptions());
}

bool LinkOpenChecked(const QString& target) {
    const QString text = Trim(target);
    if (text.isEmpty()) return false;
    return hasScheme(text) ? shell::openUrl(text) : shell::openDocument(text);
}

QString DirectCallText(const QString& programPath, const QString& dataFilePath, const QString& index) {
    // The quotes enclose the whole Datei= word, so a path with blanks stays one argument. Index 12
    // ends the line with Suche=+12+.
    return shellDoubleQuoted(programPath) + u' ' +
           shellDoubleQuoted(QStringLiteral("Datei=") + dataFilePath) + QStringLiteral(" Suche=+") + index +
           u'+';
}

QString WebStartAddress(const QString& field22) {
    QString address = Trim(field22);
    if (address.isEmpty()) return {};
    // Must come before parsing: without a scheme QUrl would take the host name for a path and
    // report an empty host.
    if (!hasScheme(address)) address = QStringLiteral("http://") + address;
    const QUrl url(address);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()) return {};
    return address;
}
