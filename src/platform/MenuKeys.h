#pragma once
// The forms serve a key that an entry of the window's menu has as its
// shortcut before the focused control sees it: Ctrl+V of a menu entry runs
// that entry also while a text box, which would paste, has the focus. Qt lets
// a text box claim its editing keys first (ShortcutOverride); after this call
// a key that an enabled, visible action of the window's menus has as its
// shortcut is refused to every control of the window, so the shortcut runs.
// A key no such action has stays with the control.
class QWidget;

void MenuKeysBeforeControls(QWidget* window);
