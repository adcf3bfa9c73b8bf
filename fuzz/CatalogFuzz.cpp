// The catalogue readers: first line a postcode or bank code, the rest the
// bytes of the catalogue files (the town, dialling-code and bank catalogues
// of the catalogue country all hold them). Every postcode names a file inside
// the catalogue folder or none; the town list comes back without separators
// at its ends and without line ends.
#include "FuzzDataFolder.h"
#include "FuzzSupport.h"

#include "env/DisplayValues.h"
#include "env/Folders.h"
#include "env/ini/IniFile.h"
#include "platform/VbError.h"
#include "services/CatalogFiles.h"
#include "services/CatalogFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using fuzz::invariant;

namespace {

using fuzz::dataFolder;

void catalogue(const QString& name, const QByteArray& bytes) {
    QFile f(dataFolder() + QStringLiteral("/Kataloge/") + name);
    invariant(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
              "the catalogue can be written");
}

bool insideCatalogues(const QString& file) {
    return file.isEmpty() || QFileInfo(file).absolutePath() == QFileInfo(CatalogFolder()).absoluteFilePath();
}

bool tidyEnds(const QString& s) {
    static const QString separators = QStringLiteral(";,");
    return s.isEmpty() || (!separators.contains(s.front()) && !separators.contains(s.back()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dataFolder();
    CatalogCountry = QStringLiteral("D-");
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype lf = input.indexOf('\n');
    const QString code = QString::fromLatin1(lf < 0 ? input : input.left(lf));
    const QByteArray file = lf < 0 ? QByteArray() : input.mid(lf + 1);
    for (const char* name : {"Plz_Ort-D.txt", "PLZ_Vorwahl-D.txt", "Blz-D.txt"})
        catalogue(QString::fromLatin1(name), file);
    inifile::cacheDrop();

    for (const char* stem : {"Plz_Ort-", "PLZ_Vorwahl-"})
        invariant(insideCatalogues(PostcodeCatalogPlace(QString::fromLatin1(stem), code, true).file),
                  "a postcode names a catalogue inside the folder or none");

    static int picks = 0;
    setCatalogChooser([](const QStringList& entries) -> std::optional<QString> {
        ++picks;
        invariant(!entries.isEmpty(), "a choice offers entries");
        // A cancel would read the town box; the target has no window.
        return picks % 2 ? entries.back() : entries.front();
    });
    for (int choice : {0, 1}) {
        const QString town = TownCatalogRead(code, choice);
        invariant(tidyEnds(town), "the town list has no separator at its ends");
        invariant(!town.contains(u'\r') && !town.contains(u'\n'), "the town list holds no line end");
        DiallingCodeCatalogRead(code);
        try {
            BankCatalogRead(code, choice);
        } catch (const VbError& e) {
            invariant(e.number() == 6, "only an overflow of the bank code");
        }
    }
    return 0;
}
