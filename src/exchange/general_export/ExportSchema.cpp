#include "exchange/general_export/ExportSchema.h"

#include "common/NumberFormat.h"
#include "env/ini/Ini.h"
#include "platform/TextFile.h"
#include "platform/VbError.h"
#include "platform/VbRuntime.h"

namespace {

const QString kGeneral = QStringLiteral("Allgemein");

// A value with a blank at either end would lose it to the reader's trim, so
// it goes in quotes, which the reader drops again.
QString stored(const QString& value) {
    if (!value.isEmpty() && (value.front() == u' ' || value.back() == u' ')) return u'"' + value + u'"';
    return value;
}

QString boxState(int state) {
    return QString::number(state);
}

// A check box takes 0, 1 and 2; any other number leaves it as it is.
void setBox(int& box, const QString& text) {
    const double v = ValOr(text, -1);
    if (v == 0 || v == 1 || v == 2) box = int(v);
}

} // namespace

QString ExportSchemaFieldKey(const QString& caption) {
    return RTrim(caption.left(199));
}

QString ExportSchemaText(const ExportSchema& s) {
    QStringList lines{QStringLiteral("[Allgemein]"),
                      QStringLiteral("SchemaID=1"),
                      QStringLiteral("ExportFile=") + stored(s.exportFile),
                      QStringLiteral("Bemerkung=") + stored(s.remark),
                      QStringLiteral("Feld-Trennzeichen=") + stored(s.separator),
                      QStringLiteral("Filter=") + stored(s.filter),
                      QStringLiteral("Alter=") + QString::number(s.age),
                      QStringLiteral("Feld-Umfeld=") + stored(s.surround),
                      QStringLiteral("Selbstl2Vokale=") + boxState(s.umlauts),
                      QStringLiteral("DoCrLf=") + boxState(s.lineBreaks),
                      QString(),
                      QStringLiteral("[Feldauswahl]")};
    for (const ExportSchemaField& f : s.fields)
        lines << ExportSchemaFieldKey(f.caption) + (f.chosen ? QStringLiteral("=1") : QStringLiteral("=0"));
    lines << QString();
    const std::pair<const char*, const QString*> blocks[] = {
        {"Kopfzeile", &s.header}, {"Datenzeile", &s.dataLine}, {"Fußzeile", &s.footer}};
    for (const auto& [name, text] : blocks) {
        const QString block = QString::fromUtf8(name);
        lines << u'[' + block + u']';
        // The template's own line breaks (CR LF) become lines of the file.
        if (!text->isEmpty()) lines << *text;
        lines << u'[' + block + QStringLiteral("_Ende]") << QString();
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool ExportSchemaWrite(const QString& path, const ExportSchema& schema) {
    try {
        textfile::writeAll(path, ExportSchemaText(schema));
        return true;
    } catch (const VbError&) {
        return false;
    }
}

bool ExportSchemaRead(const QString& path, ExportSchema& s) {
    // Fresh: a schema saved a moment ago must not be read from an older parse.
    if (IniReadFresh(path, kGeneral, QStringLiteral("SchemaID")).isEmpty()) return false;
    const auto key = [&](const char* name, const QString& fallback) {
        return IniRead(path, kGeneral, QString::fromUtf8(name), fallback);
    };
    s.exportFile = key("ExportFile", s.exportFile);
    setBox(s.umlauts, key("Selbstl2Vokale", QStringLiteral("0")));
    setBox(s.lineBreaks, key("DoCrLf", QStringLiteral("0")));
    s.filter = key("Filter", QString());
    s.remark = key("Bemerkung", QString());
    s.separator = key("Feld-Trennzeichen", s.separator);
    s.surround = key("Feld-Umfeld", s.surround);
    // A number beyond any double is no position of the list either.
    const double age = ValOr(key("Alter", QString::number(s.age)), -1);
    if (age >= 0 && age <= 45 && age == double(int(age))) s.age = int(age);
    for (ExportSchemaField& f : s.fields) {
        const QString v = IniRead(path, QStringLiteral("Feldauswahl"), ExportSchemaFieldKey(f.caption));
        if (v == QStringLiteral("0")) f.chosen = false;
        if (v == QStringLiteral("1")) f.chosen = true;
    }
    const QString crLf = QStringLiteral("\r\n");
    s.header = IniSectionRead(path, QStringLiteral("KopfZeile"), crLf, false);
    s.dataLine = IniSectionRead(path, QStringLiteral("DatenZeile"), crLf, false);
    s.footer = IniSectionRead(path, QStringLiteral("FußZeile"), crLf, false);
    return true;
}
