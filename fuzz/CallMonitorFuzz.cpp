// The call monitor's number file as another program left it: the numbers it
// already names are never added again, the old bytes stay in front of the
// new lines, and a second run over its own result adds nothing.
#include "FuzzSupport.h"

#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "telephony/phone_exports/CallMonitorExport.h"

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray old = fuzz::bytes(data, size);
    // Two addresses whose phones the file may or may not name already.
    QStringList meier(36), schulz(36);
    meier[1] = QStringLiteral("Meier");
    meier[2] = QStringLiteral("Hans");
    meier[6] = QStringLiteral("030 123456");
    meier[7] = QStringLiteral("0171 / 123 45 67");
    schulz[1] = QStringLiteral("Schulz");
    schulz[6] = QStringLiteral("+49 (0) 40 555");
    const QStringList records = {meier.join(u'\t'), schulz.join(u'\t')};

    QSet<QString> present = CallMonitorNumbersPresent(textfile::splitLines(cp1252::decode(old)));
    const QSet<QString> before = present;
    const QStringList added = CallMonitorNewLines(records, QStringLiteral("Kunden"), present);
    for (const QString& line : added) {
        const QString number = line.section(u';', 0, 0);
        invariant(!before.contains(number), "a number the file names is not added again");
        invariant(!line.contains(u'\r') && !line.contains(u'\n'), "a new line holds no line end");
    }
    const QByteArray result = CallMonitorAppended(old, added);
    invariant(result.startsWith(old), "the old bytes stay in front");
    if (added.isEmpty()) invariant(result == old, "nothing to add leaves the file as it was");

    QSet<QString> again = CallMonitorNumbersPresent(textfile::splitLines(cp1252::decode(result)));
    invariant(CallMonitorNewLines(records, QStringLiteral("Kunden"), again).isEmpty(),
              "a second run over its own result adds nothing");
    return 0;
}
