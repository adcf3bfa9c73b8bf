/*
 * Stores selection criteria as text in an INI file and rebuilds them from it. Writer and reader
 * take the [Preset] key names for boxes, lists and check marks from the same helpers, so the two
 * sides stay in step. Numbers pass through a range check on the way back; texts are taken as the
 * INI layer returns them.
 */
#include "search/SelectionTemplate.h"

#include "common/NumberFormat.h"
#include "env/Folders.h"
#include "env/ProgramVersion.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

namespace {

const QString kPreset = QStringLiteral("Preset");

// Row 1, box 2 gives "Txt01:02". Both numbers count from 0, and saved templates depend on this
// spelling.
QString searchKey(int row, int box) {
    return QStringLiteral("Txt%1:%2").arg(row, 2, 10, QChar(u'0')).arg(box, 2, 10, QChar(u'0'));
}

QString listKey(bool without, int i) {
    return (without ? QStringLiteral("Inh-%1") : QStringLiteral("Inh%1")).arg(i, 2, 10, QChar(u'0'));
}

QString checkKey(int i) {
    return QStringLiteral("Chk%1").arg(i, 2, 10, QChar(u'0'));
}

// The stored number when the control can show it, else the cleared value.
int inRange(const QString& path, const QString& key, int highest) {
    const double v = ValOr(IniRead(path, kPreset, key, QStringLiteral("0")), 0);
    // The range test comes first, so int(v) is reached just for values an int can hold. With
    // highest 36 the value 36 stays, while 37, -1 and 2.5 become 0.
    return v >= 0 && v <= highest && v == int(v) ? int(v) : 0;
}

} // namespace

void SelectionTemplateWrite(const QString& path, const SelectionCriteria& c) {
    IniWrite(path, QStringLiteral("ID"), QStringLiteral("Format"),
             QStringLiteral("Korvins-Verzalen, Selektions-Vorlage"));
    IniWrite(path, QStringLiteral("ID"), QStringLiteral("Version"), ProgramVersion());
    for (int row = 0; row < 3; ++row)
        for (int box = 0; box < 3; ++box)
            IniWrite(path, kPreset, searchKey(row, box), c.search[size_t(row)][size_t(box)]);
    for (int i = 0; i < 3; ++i)
        IniWrite(path, kPreset, listKey(false, i), QString::number(c.inhalt[size_t(i)]));
    for (int i = 0; i < 3; ++i)
        IniWrite(path, kPreset, listKey(true, i), QString::number(c.inhaltOhne[size_t(i)]));
    IniWrite(path, kPreset, checkKey(0), QString::number(c.reverse));
    IniWrite(path, kPreset, checkKey(1), QString::number(c.keep));
    IniWrite(path, kPreset, QStringLiteral("Div00"), c.diverses);
}

SelectionCriteria SelectionTemplateRead(const QString& path, const QString& diversesDefault) {
    SelectionCriteria c;
    for (int row = 0; row < 3; ++row)
        for (int box = 0; box < 3; ++box)
            c.search[size_t(row)][size_t(box)] = IniRead(path, kPreset, searchKey(row, box));
    for (int i = 0; i < 3; ++i) {
        c.inhalt[size_t(i)] = inRange(path, listKey(false, i), 36);
        c.inhaltOhne[size_t(i)] = inRange(path, listKey(true, i), 36);
    }
    c.reverse = inRange(path, checkKey(0), 2);
    c.keep = inRange(path, checkKey(1), 2);
    // A file without this key gives back the caller's text.
    c.diverses = IniRead(path, kPreset, QStringLiteral("Div00"), diversesDefault);
    return c;
}

QString SelectionLastTemplatePath() {
    return folders().DataFolder + QStringLiteral("/Sel_Zuletzt.sel");
}
