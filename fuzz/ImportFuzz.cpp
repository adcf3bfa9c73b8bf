// The imports of outside files: first byte "L" a list-import file (its first
// line "separator|filter", then the lines), anything else a vCard file of
// version 2.1, 3.0 or 4.0 in any encoding. A vCard gives one new address per
// card header, each a record line of 36 fields without a line end, and leaves
// no conversion file behind; a list line gives 24 columns and a record line
// of 36 fields without a line end, and lines beyond the list's limit are
// counted, not dropped unseen.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"
#include "WidgetStart.h"

#include "env/Folders.h"
#include "env/RunState.h"
#include "env/ini/Ini.h"
#include "exchange/ListImportRun.h"
#include "exchange/VcardReader.h"
#include "platform/Codec.h"
#include "records/AddressCommands.h"
#include "records/AddressWindow.h"
#include "records/RecordList.h"

#include <QDir>
#include <QFile>

using fuzz::invariant;

namespace {

bool isRecordLine(const QString& line) {
    return line.count(u'\t') == FieldCount && !line.contains(u'\r') && !line.contains(u'\n');
}

void vcard(const QByteArray& bytes) {
    int cards = 0;
    const QString conversion = VcardConversionText(VcardInputText(bytes), &cards);
    invariant(conversion.startsWith(QStringLiteral("[vCard]\r\n")),
              "the conversion starts with its own section");
    invariant(conversion.count(QStringLiteral("\r\n[vCard_")) == cards, "one section per card header");
    // The import itself, on a few cards: each becomes an address.
    if (cards > 20) return;
    const QString path = fuzz::dataFolder() + QStringLiteral("/karte.vcf");
    QFile f(path);
    invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
              "the input can be written");
    f.close();
    RecordList& liste = addressWindow().Liste();
    liste.setItems({});
    vCard_Importieren(path, true);
    invariant(liste.ListCount() == cards, "one address per card");
    for (const QString& line : liste.items())
        invariant(isRecordLine(line), "an imported card is one record line of 36 fields");
    invariant(QDir(TempFolder()).entryList({QStringLiteral("Verzalen_*")}, QDir::Files).isEmpty(),
              "the conversion file is deleted");
}

void list(const QString& text) {
    const auto [head, rest] = fuzz::firstLineAndRest(text);
    ListImportOptions options;
    options.separator = head.section(u'|', 0, 0);
    options.filter = head.section(u'|', 1);
    options.asciiToAnsi = head.size() % 2 == 1;
    options.trim = head.size() % 3 == 1;
    const QStringList lines = ListImportLines(rest);
    for (const QString& line : lines) {
        invariant(!line.contains(u'\r'), "a list line holds no CR");
        invariant(ListImportColumns(line, options).size() == ListImportColumnCount, "24 columns");
    }
    RecordList liste;
    const ListImportRunResult result = ListImportAppend(lines, options, ListImportTargetsReset(), liste);
    invariant(result.appended + result.leftOut == int(lines.size()), "every line is appended or counted");
    for (const QString& line : liste.items())
        invariant(isRecordLine(line), "an imported line is one record line of 36 fields");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::widgetStart(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::dataFolder();
    ProgramIniPath = fuzz::dataFolder() + QStringLiteral("/Verzalen.ini");
    if (size == 0) return 0;
    if (data[0] == 'L')
        list(cp1252::decode(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    else
        vcard(fuzz::bytes(data, size));
    return 0;
}
