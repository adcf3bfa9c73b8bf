#include "fields/ChoiceListFile.h"

#include "common/FilePaths.h"
#include "env/Folders.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/VbRuntime.h"
#include "services/Auswahl.h"
#include "templates/Variables.h"

namespace {

QString listFilePath(int field) {
    return paths::findCaseInsensitive(DataFolder(), QStringLiteral("Liste") +
                                                        Format(double(field), QStringLiteral("00")) +
                                                        QStringLiteral(".txt"));
}

} // namespace

QString ChoiceListLineEntry(const QString& line) {
    QString l = line;
    if (l.startsWith(u'[') && l.indexOf(u']', 1) > 0) return {};
    const int eq = int(l.indexOf(u'=', 1));
    if (eq > 0) l = l.left(eq) + u'\t' + l.mid(eq + 1);
    return RTrim(l);
}

void ChoiceListFileLoad(int field, bool expand) {
    const QString path = listFilePath(field);
    if (!FileExists(path)) return;
    ListControl& list = auswahl().Liste();
    for (const QString& line : textfile::readLines(path)) {
        const QString entry = ChoiceListLineEntry(line);
        if (entry.isEmpty()) continue;
        list.AddItem(expand ? VariablesExpand(entry) : entry);
    }
}
