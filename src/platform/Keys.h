#pragma once
// Key states, GUIDs and the tick counts of the runtime.
#include <QString>

#include <functional>

bool ShiftKey();
bool CtrlKey();
bool AltKey();
// Tests fix the modifier state (Qt::KeyboardModifiers as int); empty restores
// the keyboard.
void setKeyStateSource(std::function<int()> source);

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case, as the registry writes GUIDs.
QString NewGuid();
// Milliseconds since the program started, 64 bit.
qint64 TickCount();
// Milliseconds since the system started (time asleep included), 64 bit.
qint64 SystemTickCount();
