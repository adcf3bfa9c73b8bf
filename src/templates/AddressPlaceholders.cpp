#include "AddressPlaceholders.h"

#include "platform/VbRuntime.h"

#include <QHash>

namespace {

// The record line's fields: TAB-separated, "°°" standing for a line break.
QStringList fieldsOf(const QString& recordLine) {
    QStringList fields = recordLine.split(u'\t');
    for (QString& f : fields)
        f.replace(QStringLiteral("°°"), QStringLiteral("\r\n"));
    while (fields.size() < 36)
        fields << QString();
    return fields;
}

const QStringList& defaultCaptions() {
    static const QStringList captions = {"Rubrik zum Einsortieren",
                                         "Nachname",
                                         "Vorname",
                                         "Straße",
                                         "PLZ",
                                         "Ort",
                                         "Land",
                                         "Telefon",
                                         "Telefax",
                                         "Adresse für welchen User",
                                         "Zusatz",
                                         "Zusatzbemerkung",
                                         "Mobiltelefon",
                                         "Datentelefon",
                                         "eMail",
                                         "erstellt am",
                                         "geändert am",
                                         "Kontonummer",
                                         "Bankleitzahl",
                                         "Kreditinstitut",
                                         "Geburtstag",
                                         "Anrede",
                                         "WWW",
                                         "Index",
                                         "Telefon 2",
                                         "Mobiltelefon 2",
                                         "Passbild",
                                         "frei 1",
                                         "frei 2",
                                         "frei 3",
                                         "frei 4",
                                         "frei 5",
                                         "frei 6",
                                         "Verbindung 1",
                                         "Verbindung 2",
                                         "Verbindung 3"};
    return captions;
}

} // namespace

namespace {
std::function<QStringList()>& currentCaptionsSource() {
    static std::function<QStringList()> source;
    return source;
}
} // namespace

void setPlaceholderCaptionsSource(std::function<QStringList()> source) {
    currentCaptionsSource() = std::move(source);
}

QStringList PlaceholderCaptions() {
    const auto& source = currentCaptionsSource();
    return source ? source() : defaultCaptions();
}

QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine) {
    return AddressPlaceholdersExpand(text, recordLine, PlaceholderCaptions());
}

QString AddressPlaceholdersExpand(const QString& text, const QString& recordLine, const QStringList& captions,
                                  const PlaceholderValueEncoder& encode) {
    if (!text.contains(u'{')) return text;
    const QStringList fields = fieldsOf(recordLine);
    QHash<QString, QString> values;
    for (int i = 0; i < 36 && i < captions.size(); ++i) {
        const QString key = LCase(captions.at(i));
        if (!values.contains(key)) values.insert(key, fields.at(i));
    }
    if (!values.contains(QStringLiteral("name")))
        values.insert(QStringLiteral("name"), Trim(fields.at(2) + u' ' + fields.at(1)));

    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'{', pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        if (open < 0 || close < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, open - pos);
        const QString name = text.mid(open + 1, close - open - 1);
        auto it = values.constFind(LCase(name));
        if (it == values.constEnd()) {
            out += text.mid(open, close - open + 1);
        } else {
            out += encode ? encode(it.value()) : it.value();
        }
        pos = close + 1;
    }
    return out;
}
