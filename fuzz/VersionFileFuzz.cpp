// The update server's version file "versions_info.txt" as it comes (up to
// the first byte 0x01), and the information page after it: the keys read
// from the local copy, the verdict and the cleaned change history.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"

#include "env/ini/IniFile.h"
#include "platform/Codec.h"
#include "settings/VersionCheck.h"

#include <QFile>

using fuzz::invariant;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString copy = fuzz::dataFolder() + QStringLiteral("/$$$KV_Vers.txt");
    const QByteArray all = fuzz::bytes(data, size);
    const qsizetype cut = all.indexOf('\x01');
    {
        QFile f(copy);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(cut < 0 ? all : all.left(cut));
    }
    inifile::cacheDrop();
    const VersionFile file = VersionFileRead(copy);
    const qint64 online = VersionNumber(file.online);
    const qint64 minimum = VersionNumber(file.minimum);
    invariant(online == 0 || online >= 1990000000, "a version number is 0 or of the four-digit-year form");
    invariant(minimum == 0 || minimum >= 1990000000, "a minimum version is 0 or of the four-digit-year form");
    const VersionVerdict verdict = VersionVerdictFor(2024030150, online, minimum);
    invariant(!verdict.text.isEmpty(), "every pair of versions has a verdict");
    const QString page = cp1252::decode(cut < 0 ? QByteArray() : all.mid(cut + 1));
    const QString news = WhatsNewText(page, file.marker);
    invariant(!news.isEmpty(), "the change history is never empty");
    invariant(WhatsNewText(page, file.marker) == news, "the same page gives the same history");
    invariant(!news.startsWith(QStringLiteral("\r\n")) || !file.marker.isEmpty(),
              "without a marker the history starts with text");
    const QString text = news + QStringLiteral("@x@");
    for (int caret = 0; caret <= text.size(); caret += 1 + text.size() / 8)
        for (bool right : {false, true}) {
            const int to = EntryCaretAfterKey(text, caret, right);
            invariant(to == caret || (to >= 1 && to <= text.size() && text.at(to - 1) == u'@'),
                      "the caret stays or lands just after an @");
        }
    return 0;
}
