#pragma once
// The menu entries of the open window by the form's name and array index (-1
// for an entry that is no array). A folder wires its commands through this:
// an entry is choosable once its handler is connected.
#include <QPoint>
#include <QString>

#include <functional>

class WindowMenu {
public:
    using Handler = std::function<void(int index)>;
    virtual ~WindowMenu() = default;

    virtual bool exists(const QString& name, int index = -1) const = 0;
    virtual QString caption(const QString& name, int index = -1) const = 0;
    virtual void setCaption(const QString& name, int index, const QString& caption) = 0;
    void setCaption(const QString& name, const QString& caption) { setCaption(name, -1, caption); }
    virtual bool visible(const QString& name, int index = -1) const = 0;
    virtual void setVisible(const QString& name, int index, bool visible) = 0;
    void setVisible(const QString& name, bool visible) { setVisible(name, -1, visible); }
    virtual bool enabled(const QString& name, int index = -1) const = 0;
    virtual void setEnabled(const QString& name, int index, bool enabled) = 0;
    void setEnabled(const QString& name, bool enabled) { setEnabled(name, -1, enabled); }
    virtual bool checked(const QString& name, int index = -1) const = 0;
    virtual void setChecked(const QString& name, int index, bool checked) = 0;

    // What choosing an entry (or its array) runs.
    virtual void setHandler(const QString& name, Handler handler) = 0;
    virtual bool hasHandler(const QString& name) const = 0;
    // Runs the entry's handler as choosing it does when it is enabled; false
    // when nothing ran.
    virtual bool trigger(const QString& name, int index = -1) = 0;
    // Shows a branch as a pop-up menu at a global position.
    virtual void popup(const QString& menuName, const QPoint& globalPos) = 0;
    // Shows a branch as a context menu with `boldEntry` as its bold default
    // entry (none when empty); returns once the menu has closed and the
    // chosen entry's handler has run.
    virtual void contextMenu(const QString& menuName, const QPoint& globalPos, const QString& boldEntry) = 0;
};
