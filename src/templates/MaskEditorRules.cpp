#include "templates/MaskEditorRules.h"

#include "common/FilePaths.h"
#include "common/ListControl.h"
#include "common/ListHelpers.h"
#include "common/TextHelpers.h"
#include "platform/Paths.h"
#include "platform/Qpro32.h"
#include "platform/VbRuntime.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const char* const kFixedEntries[] = {
    "An",
    "Absender",
    "~",
    "{TelefaxNum}",
    "{TelefonNum}",
    "{Telefon2Num}",
    "{MobiltelefonNum}",
    "{Mobiltelefon2Num}",
    "{TelefaxInat}",
    "{TelefonInat}",
    "{Telefon2Inat}",
    "{MobiltelefonInat}",
    "{Mobiltelefon2Inat}",
    "{Name}",
    "{NameNV}",
    "{StraßeOhneNr}",
    "{StraßeNr}",
    "{LandG}",
    "{LandAusPlz}",
    "{PlzOhneLand}",
    "{Index5}",
    "{Passbild}",
    "{Markierung}",
    "{Anrede2}",
    "{Anrede3}",
    "{Anrede4}",
    "{Datum}",
    "{@Datum+5}",
    "{@Datum+W3}",
    "{Datum2}",
    "{Datum3}",
    "{DatumISO}",
    "{@DatumJJJJ-MM-TT}",
    "{DatumEng}",
    "{DatumEng2}",
    "{DatumEng3}",
    "{Uhrzeit}",
    "{UhrzeitSek}",
    "{Wochentag}",
    "{User}",
    "{VerzalenVersion}",
    "{VerzalenReversion}",
};

QString existingFolder(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

QStringList MaskEditorEntries(const QStringList& fieldCaptions, bool makerMachine) {
    QStringList entries;
    for (const QString& caption : fieldCaptions)
        entries << u'{' + caption + u'}';
    for (const char* fixed : kFixedEntries)
        entries << QString::fromUtf8(fixed);
    for (int n : {20, 40, 60, 80})
        entries << QStringLiteral("{@Tab") + Format(double(n), QStringLiteral("00")) + u'}';
    if (makerMachine) entries << QStringLiteral("{@Auftrags-Nummer}");
    // The list box sorts ignoring case and keeps the order of equal entries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return LCase(a) < LCase(b); });
    StringListControl list(entries);
    ListSortedDuplicatesRemove(list);
    return list.items();
}

bool MaskEntryIsTabStop(const QString& entry) {
    return InStr(1, entry, QStringLiteral("{@Tab"), vbTextCompare) > 0;
}

MaskPositionTexts MaskPositionFor(const QString& text, int selStart) {
    const qsizetype length = text.size();
    if (length == 0) return {QStringLiteral("keine Eingaben"), QStringLiteral("keine Eingaben")};
    // The line break right behind the caret still belongs to the caret's line.
    const int line = 1 + InCount(text.left(selStart + 1), QStringLiteral("\r\n"));
    // The caret behind the last character stands on the last one: never "56 / 55".
    const qsizetype at = std::min<qsizetype>(selStart + 1, length);
    const QString position = QString::number(at) + QStringLiteral(" / ") + QString::number(length);
    return {u' ' + QString::number(line) + QStringLiteral(" Zeile ") + u' ' + position +
                QStringLiteral(" Zeichen "),
            QString::number(line) + QStringLiteral(". Absatz   ") + position + QStringLiteral(" Zeichen")};
}

QString MaskNameOf(const QString& path) {
    return PathPart(path, 1);
}

QString MaskSavePath(const QString& dataFolder, const QString& maskName) {
    return paths::findCaseInsensitive(dataFolder, maskName + QStringLiteral(".Msk"));
}

QString MaskPathInDataFolder(const QString& dataFolder, const QString& chosenPath) {
    return paths::findCaseInsensitive(dataFolder, PathPart(chosenPath, 3));
}

bool MaskFileInDataFolder(const QString& chosenPath, const QString& dataFolder) {
    const QString folder = PathPart(LocalPath(chosenPath), -1);
    return existingFolder(folder) == existingFolder(LocalPath(dataFolder));
}

QString MaskEditorTextOf(const QString& fileText) {
    return LineBreaksTrim(fileText, true);
}
