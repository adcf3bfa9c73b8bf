#include "AddressPlaceholders.h"

#include "platform/VbRuntime.h"
#include "records/AddressFields.h"
#include "records/RecordLine.h"

#include <QHash>

namespace {

QStringList defaultCaptions() {
    QStringList captions;
    for (int i = 0; i < FieldCount; ++i)
        captions << FieldDefaultCaption(i);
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
    const RecordFieldArray fields = RecordLineSplit(recordLine);
    QHash<QString, QString> values;
    for (int i = 0; i < FieldCount && i < captions.size(); ++i) {
        const QString key = LCase(captions.at(i));
        if (!values.contains(key)) values.insert(key, fields[size_t(i)]);
    }
    if (!values.contains(QStringLiteral("name")))
        values.insert(QStringLiteral("name"), Trim(fields[FieldFirstName] + u' ' + fields[FieldLastName]));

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
