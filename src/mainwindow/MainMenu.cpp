/*
 * Walks the menu table once to build the menu bar, and files each entry in a hash under its name
 * and array index, through which the other methods find it. Commands are not bound to their
 * actions directly: a triggered action looks up its handler by name at that moment, so handlers
 * can be set or replaced after the menus are built. Whether an entry can be chosen is recomputed
 * whenever its Enabled property or its handler changes. Array entries can be added and removed at
 * run time and share the handler of their array.
 */
#include "mainwindow/MainMenu.h"

#include "platform/StepRunner.h"
#include "platform/VbError.h"

#include <QAction>
#include <QFont>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <algorithm>

namespace {
// The menu built last; its destructor clears this, so callers of current() must expect nullptr.
MainMenu* g_current = nullptr;
}

MainMenu* MainMenu::current() {
    return g_current;
}

// A negative index means an entry outside any array: index -1 gives the bare name, index 0 gives
// the name followed by "(0)". These are two different entries.
QString MainMenu::keyOf(const QString& name, int index) {
    return index < 0 ? name : name + u'(' + QString::number(index) + u')';
}

MainMenu::MainMenu(QWidget* window) : QObject(window), m_window(window), m_bar(new QMenuBar(window)) {
    const auto& table = MainMenuTable();
    // The menu that takes entries of each level while the table is walked.
    std::vector<QMenu*> open(6, nullptr);
    // The table lists each parent directly before its entries, so an entry has children exactly
    // when the next one has a higher level. With levels 1, 2, 2, 3, 1 the first and third become
    // submenus and the others plain actions.
    for (size_t i = 0; i < table.size(); ++i) {
        const MenuEntrySpec& spec = table[i];
        const bool hasChildren = i + 1 < table.size() && table[i + 1].level > spec.level;
        Entry e;
        e.separator = spec.isSeparator();
        // The parent is the menu opened last one level up. Slot 0 stays unused, as level 1 goes to
        // the bar, and an entry with children may have level 5 at most, the last slot of the
        // vector.
        QMenu* parent = spec.level > 1 ? open[spec.level - 1] : nullptr;
        e.parentMenu = parent;
        if (hasChildren) {
            auto* m = new QMenu(spec.caption, parent ? static_cast<QWidget*>(parent) : m_bar);
            m->setObjectName(spec.name);
            e.submenu = m;
            e.action = m->menuAction();
            if (parent)
                parent->addAction(e.action);
            else
                m_bar->addMenu(m);
            open[spec.level] = m;
            // The lambda outlives this loop, so it holds its own copy of the name.
            const QString menuName = spec.name;
            connect(m, &QMenu::aboutToShow, this, [this, menuName] { runOpenHandler(menuName); });
        } else {
            QWidget* owner = parent ? static_cast<QWidget*>(parent) : m_bar;
            e.action = new QAction(owner);
            if (e.separator) {
                e.action->setSeparator(true);
            } else {
                e.action->setText(spec.caption);
                if (!spec.shortcut.isEmpty())
                    e.action->setShortcut(QKeySequence(spec.shortcut, QKeySequence::PortableText));
                connectEntry(e.action, spec.name, spec.index);
            }
            if (parent)
                parent->addAction(e.action);
            else
                m_bar->addAction(e.action);
        }
        e.action->setObjectName(keyOf(spec.name, spec.index));
        if (spec.hidden) e.action->setVisible(false);
        m_entries.insert(keyOf(spec.name, spec.index), e);
        // Must work on the stored entry, since the hash holds a copy of e. No handler is connected
        // yet, so plain commands start out disabled.
        refreshEnabled(m_entries[keyOf(spec.name, spec.index)], spec.name);
    }
    g_current = this;
}

MainMenu::~MainMenu() {
    // An older menu destroyed after a newer one was built must not clear the newer one's pointer.
    if (g_current == this) g_current = nullptr;
}

void MainMenu::connectEntry(QAction* action, const QString& name, int index) {
    connect(action, &QAction::triggered, this, [this, name, index] {
        auto it = m_handlers.find(name);
        if (it == m_handlers.end() || !it->second) return;
        // A command's error ends the command, never the program or the job
        // that triggered it (a macro goes on to save and end): it goes to
        // the error dialog.
        const Handler handler = it->second;
        StepRunner(QStringLiteral("Es ist ein Fehler beim Befehl ´") + name +
                   QStringLiteral("´ aufgetreten."))
            .step(1, [&] { handler(index); });
    });
}

const MainMenu::Entry* MainMenu::findEntry(const QString& name, int index) const {
    auto it = m_entries.constFind(keyOf(name, index));
    return it == m_entries.constEnd() ? nullptr : &it.value();
}

// For callers that change an entry: an unknown one raises an error here, whereas findEntry returns
// nullptr. The reference points into the hash, so don't hold it across an insertion.
MainMenu::Entry& MainMenu::entry(const QString& name, int index) {
    auto it = m_entries.find(keyOf(name, index));
    if (it == m_entries.end()) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    return it.value();
}

QAction* MainMenu::action(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    return e ? e->action : nullptr;
}

QMenu* MainMenu::menu(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    return e ? e->submenu : nullptr;
}

QString MainMenu::caption(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    if (!e) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    return e->separator ? QStringLiteral("-") : e->action->text();
}

// A submenu's caption belongs to its QMenu, whose title is also the text of the menu action that
// caption() reads.
void MainMenu::setCaption(const QString& name, int index, const QString& caption) {
    Entry& e = entry(name, index);
    if (e.submenu)
        e.submenu->setTitle(caption);
    else
        e.action->setText(caption);
}

bool MainMenu::visible(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    if (!e) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    return e->action->isVisible();
}

void MainMenu::setVisible(const QString& name, int index, bool visible) {
    entry(name, index).action->setVisible(visible);
}

// Reports the stored property, not the state of the action: a command without a handler can return
// true here and still be greyed out.
bool MainMenu::enabled(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    if (!e) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    return e->enabled;
}

void MainMenu::setEnabled(const QString& name, int index, bool enabled) {
    Entry& e = entry(name, index);
    e.enabled = enabled;
    refreshEnabled(e, name);
}

void MainMenu::refreshEnabled(Entry& e, const QString& name) {
    // Separators and submenus run no command of their own, so they need no handler to stay
    // enabled.
    const bool choosable = e.separator || e.submenu || hasHandler(name);
    e.action->setEnabled(e.enabled && choosable);
}

bool MainMenu::checked(const QString& name, int index) const {
    const Entry* e = findEntry(name, index);
    if (!e) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    return e->action->isChecked();
}

void MainMenu::setChecked(const QString& name, int index, bool checked) {
    QAction* a = entry(name, index).action;
    // A check mark needs a checkable action, so this comes first. It stays checkable even after
    // setting false, and from then on Qt flips the mark on each choice before the handler runs.
    a->setCheckable(true);
    a->setChecked(checked);
}

QString MainMenu::shortcut(const QString& name, int index) const {
    const QAction* a = action(name, index);
    return a ? a->shortcut().toString(QKeySequence::PortableText) : QString();
}

// An empty handler disconnects the command and disables its entries.
void MainMenu::setHandler(const QString& name, Handler handler) {
    m_handlers[name] = std::move(handler);
    // The bracket in the prefix keeps out entries whose longer name merely begins with this one.
    const QString prefix = name + u'(';
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it.key() == name || it.key().startsWith(prefix)) refreshEnabled(it.value(), name);
    }
}

bool MainMenu::hasHandler(const QString& name) const {
    auto it = m_handlers.find(name);
    return it != m_handlers.end() && bool(it->second);
}

bool MainMenu::trigger(const QString& name, int index) {
    QAction* a = action(name, index);
    // Separators and submenus can be enabled without a handler, so the handler is checked
    // separately.
    if (!a || !a->isEnabled() || !hasHandler(name)) return false;
    a->trigger();
    return true;
}

void MainMenu::setOpenHandler(const QString& menuName, std::function<void()> handler) {
    m_openHandlers[menuName] = std::move(handler);
}

void MainMenu::runOpenHandler(const QString& menuName) {
    auto it = m_openHandlers.find(menuName);
    if (it != m_openHandlers.end() && it->second) it->second();
}

QList<int> MainMenu::indexes(const QString& name) const {
    QList<int> result;
    const QString prefix = name + u'(';
    for (auto it = m_entries.constBegin(); it != m_entries.constEnd(); ++it) {
        if (it.key().startsWith(prefix) && it.key().endsWith(u')'))
            result << it.key().mid(prefix.size(), it.key().size() - prefix.size() - 1).toInt();
    }
    // The hash has no order, and the numbers must sort as integers, so that 10 comes after 9;
    // loadEntry relies on the last being the highest.
    std::sort(result.begin(), result.end());
    return result;
}

// The array needs at least one element, because the new one takes its caption and parent menu from
// the highest. Enabled starts as true, and no shortcut is copied.
QAction* MainMenu::loadEntry(const QString& name, int index) {
    if (findEntry(name, index)) throw VbError(360, keyOf(name, index)); // already loaded
    const QList<int> existing = indexes(name);
    if (existing.isEmpty()) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, -1));
    const Entry& last = *findEntry(name, existing.last());
    Entry e;
    e.parentMenu = last.parentMenu;
    e.action = new QAction(last.parentMenu ? static_cast<QWidget*>(last.parentMenu) : m_bar);
    e.action->setText(last.action->text());
    e.action->setObjectName(keyOf(name, index));
    // Placed right after the highest element, as a loaded menu control is.
    QAction* before = nullptr;
    if (last.parentMenu) {
        const QList<QAction*> actions = last.parentMenu->actions();
        const qsizetype at = actions.indexOf(last.action);
        // If the last element also ends the menu, before stays nullptr and insertAction appends.
        if (at >= 0 && at + 1 < actions.size()) before = actions.at(at + 1);
        last.parentMenu->insertAction(before, e.action);
    }
    connectEntry(e.action, name, index);
    // The insertion may move the hash's entries, so the reference last must not be used after
    // this.
    m_entries.insert(keyOf(name, index), e);
    refreshEnabled(m_entries[keyOf(name, index)], name);
    return e.action;
}

void MainMenu::unloadEntry(const QString& name, int index) {
    auto it = m_entries.find(keyOf(name, index));
    if (it == m_entries.end()) throw VbError(VbError::kControlArrayElementMissing, keyOf(name, index));
    // Every element listed in the table is refused, whatever its index; only those added by
    // loadEntry can go.
    const bool designEntry =
        std::any_of(MainMenuTable().begin(), MainMenuTable().end(),
                    [&](const MenuEntrySpec& s) { return s.name == name && s.index == index; });
    if (designEntry)
        throw VbError(362, keyOf(name, index)); // controls made at design time cannot be unloaded
    // Deleting the action also takes it out of its menu.
    delete it.value().action;
    m_entries.erase(it);
}

void MainMenu::popup(const QString& menuName, const QPoint& globalPos) {
    // Opening runs the menu's own handler through aboutToShow.
    if (QMenu* m = menu(menuName)) m->popup(globalPos);
}

void MainMenu::contextMenu(const QString& menuName, const QPoint& globalPos, const QString& boldEntry) {
    QMenu* m = menu(menuName);
    if (!m) return;
    // An empty or unknown name gives nullptr, which matches no action below, so all entries turn
    // plain and the default action is cleared.
    QAction* bold = boldEntry.isEmpty() ? nullptr : action(boldEntry);
    // The last menu's bold entry is plain again.
    for (QAction* a : m->actions()) {
        QFont f = a->font();
        f.setBold(a == bold);
        a->setFont(f);
    }
    m->setDefaultAction(bold);
    // Unlike popup(), this returns only once the menu has closed.
    m->exec(globalPos);
}
