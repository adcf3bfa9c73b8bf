#pragma once
// One entry of a window's own menu, with its shortcut working while the
// window is active.
class QAction;
class QMenu;

// caption in UTF-8 ("&Drucken"); key as Qt spells it ("Ctrl+P", "F4") or nullptr.
QAction* MenuEntry(QMenu* menu, const char* caption, const char* key = nullptr);
