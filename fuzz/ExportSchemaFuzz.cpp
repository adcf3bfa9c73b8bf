// Export schemas (*.exp): the file's bytes read over a schema with the 36
// default captions; what was read is saved and read again, which must give
// the same schema wherever the format can hold it.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"

#include "env/ini/IniFile.h"
#include "exchange/general_export/ExportSchema.h"
#include "records/AddressFields.h"

#include <QFile>

using fuzz::invariant;

namespace {

ExportSchema startingSchema() {
    ExportSchema s;
    s.exportFile = QStringLiteral("/tmp/Korvins-Verzalen Export.txt");
    s.separator = QStringLiteral("{Tab}");
    for (int i = 0; i < FieldCount; ++i)
        s.fields.push_back({FieldDefaultCaption(i), i < 3});
    return s;
}

bool isQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

// A value the file holds as itself: no line break inside, not enclosed in a
// pair of quotes the reader would take off, short enough for its buffer.
bool storable(const QString& v) {
    if (v.contains(u'\r') || v.contains(u'\n') || v.size() > 990) return false;
    return !(v.size() >= 2 && isQuote(v.front()) && v.back() == v.front());
}

bool templateStorable(const QString& t) {
    for (const QString& line : t.split(QStringLiteral("\r\n")))
        if (line.startsWith(u'[') || line.contains(u'\r') || line.contains(u'\n')) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::dataFolder() + QStringLiteral("/fuzz.exp");
    {
        QFile f(path);
        invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                      f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
                  "the input file can be written");
    }
    inifile::cacheDrop();
    const ExportSchema before = startingSchema();
    ExportSchema s = before;
    if (!ExportSchemaRead(path, s)) {
        invariant(ExportSchemaText(s) == ExportSchemaText(before), "a refused file changes nothing");
        inifile::cacheDrop();
        return 0;
    }
    invariant(s.age >= 0 && s.age <= 45, "the age is a position of the list");
    invariant(s.umlauts >= 0 && s.umlauts <= 2 && s.lineBreaks >= 0 && s.lineBreaks <= 2,
              "the boxes hold a state of a check box");
    invariant(s.fields.size() == before.fields.size(), "the field list keeps its entries");

    const bool roundTrip = storable(s.exportFile) && storable(s.remark) && storable(s.separator) &&
                           storable(s.filter) && storable(s.surround) && templateStorable(s.header) &&
                           templateStorable(s.dataLine) && templateStorable(s.footer);
    if (roundTrip) {
        const QString saved = fuzz::dataFolder() + QStringLiteral("/saved.exp");
        invariant(ExportSchemaWrite(saved, s), "a schema can be saved");
        ExportSchema again = startingSchema();
        invariant(ExportSchemaRead(saved, again), "a saved schema is a schema");
        invariant(ExportSchemaText(again) == ExportSchemaText(s), "a saved schema loads back as saved");
    }
    inifile::cacheDrop();
    return 0;
}
