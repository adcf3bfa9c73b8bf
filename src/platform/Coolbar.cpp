/*
 * Builds a fixed toolbar from a list of button descriptions and turns clicks into two signals that
 * carry the button's or entry's key. Left clicks arrive through the buttons' own clicked signal,
 * right and middle clicks through an event filter on each button; both end in click(). The key is
 * also the button's object name, which is how the filter knows which button was hit.
 */
#include "platform/Coolbar.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The bits add up: Ctrl and Alt together give 6.
int shiftMask(Qt::KeyboardModifiers m) {
    return (m.testFlag(Qt::ShiftModifier) ? 1 : 0) | (m.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (m.testFlag(Qt::AltModifier) ? 4 : 0);
}

} // namespace

Coolbar::Coolbar(const std::vector<ToolbarButton>& buttons, const IconSource& icon, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(QStringLiteral("Coolbar"));
    setMovable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFloatable(false);
    setIconSize(QSize(20, 20));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton& b : buttons) {
        // A separator enters neither m_buttons nor m_order, so Keys() lists real buttons only.
        if (b.key.isEmpty()) {
            addSeparator();
            continue;
        }
        auto* button = new QToolButton(this);
        button->setObjectName(b.key);
        button->setToolTip(b.toolTip);
        if (icon) button->setIcon(icon(b.icon, 20));
        button->setAutoRaise(true);
        if (!b.dropDown.empty()) {
            auto* menu = new QMenu(button);
            for (const ToolbarEntry& e : b.dropDown) {
                QAction* a = menu->addAction(e.caption);
                // The lambda takes its own copy, because e refers into the caller's list, which
                // need not outlive the constructor.
                const QString key = e.key;
                connect(a, &QAction::triggered, this, [this, key] { menuClick(key); });
            }
            button->setMenu(menu);
            // Only the arrow part opens the menu; the main part still emits clicked and so reports
            // the button's own key.
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        const QString key = b.key;
        // The clicked signal carries no modifiers, so the keyboard state is asked for here. A
        // press by keyboard is reported as mouse button 1 too.
        connect(button, &QToolButton::clicked, this,
                [this, key] { click(key, 1, shiftMask(QApplication::keyboardModifiers())); });
        // QToolButton emits clicked for the left button only; the filter supplies the other two.
        button->installEventFilter(this);
        addWidget(button);
        m_buttons.insert(b.key, button);
        m_order << b.key;
    }
}

void Coolbar::click(const QString& key, int mouseButton, int shift) {
    emit ButtonClick(key, mouseButton, shift);
}

void Coolbar::menuClick(const QString& key) {
    emit ButtonMenuClick(key);
}

bool Coolbar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* button = qobject_cast<QToolButton*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        // As with a left click, a release outside the button does not count. The position is
        // relative to the button, like rect().
        if (button && button->isEnabled() &&
            (me->button() == Qt::RightButton || me->button() == Qt::MiddleButton) &&
            button->rect().contains(me->position().toPoint())) {
            click(button->objectName(), me->button() == Qt::RightButton ? 2 : 4, shiftMask(me->modifiers()));
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}
