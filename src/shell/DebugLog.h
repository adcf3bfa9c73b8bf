#pragma once
// Debug.txt in the data folder while debug mode is on; "clr" starts a fresh log.
#include <QString>

void DebugLog(const QString& text);
bool DebugModeOn();
void DebugModeSet(bool on);
