#pragma once
// The main window in the notification area and back. Where the desktop has
// no notification area the window simply stays minimised.
#include <QString>

// True when the main window was maximised the last time it was resized
// without being minimised; the main window's resize handler writes it.
extern bool TrayWasMaximized;

// Puts the main window's icon into the notification area (tooltip: its
// caption) and takes its task-bar button away. A click on the icon brings the
// window back (TrayStop).
void TrayStart();
// Shows the main window again, maximised when it was before, and removes the icon.
void TrayStop();
// Whether the icon is in the notification area now.
bool TrayIconShown();
