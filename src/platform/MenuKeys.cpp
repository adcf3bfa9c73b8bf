#include "platform/MenuKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace {

class MenuKeysFilter : public QObject {
public:
    explicit MenuKeysFilter(QWidget* window) : QObject(window), m_window(window) {
        // On the application: the override goes to the focused control and
        // its parents, which may be created after this call.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != m_window) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (!menuClaims(key->keyCombination())) return false;
        // Not accepted and not passed on: no control keeps the key, and the
        // shortcut map runs the entry.
        key->ignore();
        return true;
    }

private:
    bool menuClaims(QKeyCombination pressed) const {
        const QKeySequence key(
            QKeyCombination(pressed.keyboardModifiers() & ~Qt::KeypadModifier, pressed.key()));
        for (const QAction* action : m_window->findChildren<QAction*>()) {
            if (!action->isEnabled() || !action->isVisible()) continue;
            // An entry bound to one control's focus would not run from a text box.
            const Qt::ShortcutContext context = action->shortcutContext();
            if (context != Qt::WindowShortcut && context != Qt::ApplicationShortcut) continue;
            for (const QKeySequence& shortcut : action->shortcuts())
                if (shortcut.matches(key) == QKeySequence::ExactMatch) return true;
        }
        return false;
    }

    QWidget* m_window;
};

} // namespace

void MenuKeysBeforeControls(QWidget* window) {
    new MenuKeysFilter(window);
}
