#pragma once
// The main window's toolbar: buttons found by key, some with a drop-down part.
// It reports a click with the key, the mouse button (1 left, 2 right, 4
// middle) and the shift mask (1 Shift, 2 Ctrl, 4 Alt), and a click on a
// drop-down entry with the entry's key; what the keys do is the window's.
#include "platform/CoolbarButtons.h"

#include <QHash>
#include <QToolBar>

#include <functional>
#include <vector>

class QToolButton;

class Coolbar : public QToolBar {
    Q_OBJECT
public:
    // The picture of a button by its icon name, at a pixel size.
    using IconSource = std::function<QIcon(const QString& name, int size)>;
    // Builds the buttons from left to right as the caller lists them.
    Coolbar(const std::vector<ToolbarButton>& buttons, const IconSource& icon, QWidget* parent = nullptr);

    // The button of a key; nullptr for an unknown key.
    QToolButton* Button(const QString& key) const { return m_buttons.value(key); }
    QStringList Keys() const { return m_order; }

    // Runs the notification of a click as the control does (tests use it too).
    void click(const QString& key, int mouseButton, int shift);
    void menuClick(const QString& key);

signals:
    void ButtonClick(const QString& key, int mouseButton, int shift);
    void ButtonMenuClick(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QString, QToolButton*> m_buttons;
    QStringList m_order;
};
