#pragma once
// The main window's menus, built from MainMenuTable(). Entries are found by
// the form's name and array index. Each entry keeps the form's Enabled
// property; what the user can choose is that property and, for a command, a
// handler being connected: entries whose command is not built yet show, but
// disabled.
#include "mainwindow/MainMenuTable.h"
#include "records/WindowMenu.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

class MainMenu : public QObject, public WindowMenu {
    Q_OBJECT
public:
    // Builds every menu of the table into a new menu bar owned by `window`.
    explicit MainMenu(QWidget* window);
    ~MainMenu() override;

    // The menu of the running main window; nullptr before one is built.
    static MainMenu* current();

    QMenuBar* menuBar() const { return m_bar; }
    // The action of an entry (submenus included), nullptr when there is none.
    QAction* action(const QString& name, int index = -1) const;
    // The menu below an entry that has entries, nullptr otherwise.
    QMenu* menu(const QString& name, int index = -1) const;
    bool exists(const QString& name, int index = -1) const override { return action(name, index) != nullptr; }

    // The form's properties; an unknown entry raises
    // VbError::kControlArrayElementMissing, as the runtime does.
    QString caption(const QString& name, int index = -1) const override;
    void setCaption(const QString& name, int index, const QString& caption) override;
    void setCaption(const QString& name, const QString& caption) { setCaption(name, -1, caption); }
    bool visible(const QString& name, int index = -1) const override;
    void setVisible(const QString& name, int index, bool visible) override;
    void setVisible(const QString& name, bool visible) { setVisible(name, -1, visible); }
    bool enabled(const QString& name, int index = -1) const override;
    void setEnabled(const QString& name, int index, bool enabled) override;
    void setEnabled(const QString& name, bool enabled) { setEnabled(name, -1, enabled); }
    bool checked(const QString& name, int index = -1) const override;
    void setChecked(const QString& name, int index, bool checked) override;
    // The shortcut as portable text ("Ctrl+O"), empty for none.
    QString shortcut(const QString& name, int index = -1) const;

    // What choosing an entry (or its array) runs. Connecting a handler makes
    // the entry choosable where its Enabled property allows.
    void setHandler(const QString& name, Handler handler) override;
    bool hasHandler(const QString& name) const override;
    // Runs the entry's handler as choosing it does, when it is enabled;
    // returns false when nothing ran.
    bool trigger(const QString& name, int index = -1) override;
    // What opening a menu runs before its entries show (PulBearbeiten_Click).
    void setOpenHandler(const QString& menuName, std::function<void()> handler);
    void runOpenHandler(const QString& menuName);

    // Run-time array entries (the links menu): a new element is placed after
    // the highest element of the array; removing element 0 of a design array
    // is not possible, as in the runtime.
    QAction* loadEntry(const QString& name, int index);
    void unloadEntry(const QString& name, int index);
    // The indexes of an array, ascending.
    QList<int> indexes(const QString& name) const;

    // Shows a branch as a pop-up menu at a global position.
    void popup(const QString& menuName, const QPoint& globalPos) override;
    void contextMenu(const QString& menuName, const QPoint& globalPos, const QString& boldEntry) override;

private:
    struct Entry {
        QAction* action = nullptr;
        QMenu* submenu = nullptr; // set for entries with entries below
        QMenu* parentMenu = nullptr;
        bool enabled = true;
        bool separator = false;
    };
    static QString keyOf(const QString& name, int index);
    Entry& entry(const QString& name, int index);
    const Entry* findEntry(const QString& name, int index) const;
    void refreshEnabled(Entry& e, const QString& name);
    void connectEntry(QAction* action, const QString& name, int index);

    QWidget* m_window;
    QMenuBar* m_bar;
    QHash<QString, Entry> m_entries;
    std::map<QString, Handler> m_handlers;
    std::map<QString, std::function<void()>> m_openHandlers;
};
