// Selection templates (*.sel): the file's bytes read as the selection window
// reads a template, the criteria tested against a record, then written and
// read back.
#include "FuzzSupport.h"

#include "env/ini/IniFile.h"
#include "search/SelectionCriteria.h"
#include "search/SelectionTemplate.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using fuzz::invariant;

namespace {

const QString& folder() {
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/verzalen-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/verzalen-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

bool inRange(const std::array<int, 3>& positions) {
    for (int p : positions)
        if (p < 0 || p > 36) return false;
    return true;
}

const QString kRecord = QStringLiteral(
    "Kunde\tMüller\tHans\tHauptstr. 1\t28195\tBremen\tD\t0421/123\t\t\t\tBemerkung°°zweite Zeile\t\t\t"
    "h@x.de\t01.02.2020\t03.04.2024\t\t\t\t\t\t\t17\t\t\t\t\t\t\t\t\t\t\t\t\t");

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The settings the INI layer starts with go into a folder of the run's own.
    static QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("USER", "Fuzz");
    // The program folder and section come from the application, as in the program.
    static int argc = 1;
    static char name[] = "SelectionTemplateFuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = folder() + QStringLiteral("/Vorlage.sel");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(fuzz::bytes(data, size));
    }
    inifile::cacheDrop();
    const SelectionCriteria read = SelectionTemplateRead(path);
    invariant(inRange(read.inhalt) && inRange(read.inhaltOhne), "list positions the window can show");
    invariant(read.reverse >= 0 && read.reverse <= 2 && read.keep >= 0 && read.keep <= 2,
              "check box values the window can show");

    const PreparedSelection prepared =
        SelectionPrepare(read, QDateTime(QDate(2026, 6, 15), QTime(12, 0)), {});
    if (SelectionBadPattern(prepared).isEmpty()) {
        const SelectionFieldText fieldText({QStringLiteral("Nachname"), QStringLiteral("Ort")});
        SelectionResult(prepared, kRecord, false, fieldText);
    }

    // What is written reads back as itself once the INI layer has trimmed it.
    const QString first = folder() + QStringLiteral("/eins.sel");
    const QString second = folder() + QStringLiteral("/zwei.sel");
    QFile::remove(first);
    QFile::remove(second);
    SelectionTemplateWrite(first, read);
    const SelectionCriteria once = SelectionTemplateRead(first);
    SelectionTemplateWrite(second, once);
    invariant(SelectionTemplateRead(second) == once, "a template written reads back the same");
    return 0;
}
