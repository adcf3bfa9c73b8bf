#include "records/RecentFiles.h"

#include "common/FilePaths.h"
#include "common/NameCase.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"
#include "records/AddressWindow.h"
#include "records/RecordsState.h"
#include "records/WindowMenu.h"

#include <QHash>

namespace {

struct RecentList {
    QString stem;
    int entries;
    bool mainWindow;
};

RecentList listOf(const QString& kind) {
    if (LCase(Trim(kind)) == u"maske") return {QStringLiteral("MnuZuletzt_Msk"), 10, false};
    return {QStringLiteral("MnuZuletzt"), 6, true};
}

QHash<QString, RecentMenuView>& views() {
    static QHash<QString, RecentMenuView> v;
    return v;
}

} // namespace

QStringList RecentListUpdate(QStringList stored, const QString& entry) {
    if (entry.isEmpty() || (!entry.contains(u'/') && !entry.contains(u'\\')) || stored.isEmpty())
        return stored;
    qsizetype place = stored.size() - 1;
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (StrComp(stored.at(i), entry, vbTextCompare) == 0) place = i;
    for (qsizetype i = place; i >= 1; --i)
        stored[i] = stored[i - 1];
    stored[0] = entry.left(255);
    return stored;
}

void RecentMenuUpdate(const QString& entry, const QString& kind) {
    const RecentList list = listOf(kind);
    QStringList stored;
    for (int i = 0; i < list.entries; ++i)
        stored << IniRead(QString(), QString(), list.stem + QString::number(i), QString());
    stored = RecentListUpdate(stored, entry);

    WindowMenu* menu = list.mainWindow ? addressWindow().menu() : nullptr;
    const RecentMenuView view = list.mainWindow ? RecentMenuView() : views().value(LCase(Trim(kind)));
    for (int i = 0; i < list.entries; ++i) {
        const QString path = IniWrite(QString(), QString(), list.stem + QString::number(i), stored.at(i));
        const QString caption = u'&' + QString::number(i + 1) + u' ' + PathWithFileNameAs(path, ProperCase);
        const bool visible = !Trim(path).isEmpty();
        if (menu && menu->exists(QStringLiteral("mnuZuletzt"), i)) {
            menu->setCaption(QStringLiteral("mnuZuletzt"), i, caption);
            menu->setVisible(QStringLiteral("mnuZuletzt"), i, visible);
        }
        if (view) view(i, caption, visible);
    }
}

void setRecentMenuView(const QString& kind, RecentMenuView view) {
    if (view)
        views().insert(LCase(Trim(kind)), std::move(view));
    else
        views().remove(LCase(Trim(kind)));
}
