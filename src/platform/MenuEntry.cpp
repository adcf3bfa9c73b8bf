#include "platform/MenuEntry.h"

#include <QAction>
#include <QMenu>

QAction* MenuEntry(QMenu* menu, const char* caption, const char* key) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    if (key) a->setShortcut(QKeySequence(QString::fromLatin1(key)));
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
}
