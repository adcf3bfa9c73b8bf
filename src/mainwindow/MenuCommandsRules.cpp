#include "mainwindow/MenuCommandsRules.h"

#include "common/CharacterSets.h"
#include "platform/VbRuntime.h"
#include "templates/AddressPlaceholders.h"

QString PersonAndPlaceKey(const QString& recordLine) {
    const QString text =
        AddressPlaceholdersExpand(QStringLiteral("{vorname}{nachname}{straße}{ort}"), recordLine);
    return CharsKeep(UmlautsReplace(LCase(Trim(text))), QStringLiteral("#abc"));
}

int NeighbourTwinFind(const QStringList& lines, int current) {
    const int last = int(lines.size()) - 1;
    if (last < 1) return -1;
    int i = current;
    // Each of the `last` pairs of neighbours is looked at once at most.
    for (int pass = 0; pass < last; ++pass) {
        ++i;
        if (i > last) i = 0;
        int j = i + 1;
        if (j > last) {
            i = 0;
            j = 1;
        }
        const QString key = PersonAndPlaceKey(lines.at(i));
        if (!key.isEmpty() && key == PersonAndPlaceKey(lines.at(j))) return j;
    }
    return -1;
}

QString QuotedFileName(const QString& path) {
    QString p = path;
    while (!p.isEmpty() && (p.front() == u'"' || p.front() == u' '))
        p.remove(0, 1);
    while (!p.isEmpty() && (p.back() == u'"' || p.back() == u' '))
        p.chop(1);
    return u'"' + p + u'"';
}
