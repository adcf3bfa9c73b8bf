#pragma once

// False disables every control, menu entry and timer of the active window
// (or of `window`) whose "Tag" property does not contain "NoDisable"; true
// gives each of them back the state it had before.
class QWidget;
void ControlsEnable(bool enable, QWidget* window = nullptr);
