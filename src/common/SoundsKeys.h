#pragma once
// Warning and question sounds by name, sound files, and the keyboard's state.
#include <QString>

// True while a Shift or Ctrl key is held, read when asked.
bool IsShiftDown();
bool IsCtrlDown();
// True while the key of that Windows key code (0..255) is held down, or for
// the toggle keys Scroll Lock, Caps Lock and Num Lock switched on as far as the
// program saw it. Throws VbError 9 for any other code.
bool IsKeyOn(int virtualKey);
bool IsScrollLockOn();
// Starts watching key presses of the application for IsKeyOn (the start-up
// calls it; IsKeyOn calls it too). Shift, Ctrl and Alt are always known.
void KeyStatesTrack();
