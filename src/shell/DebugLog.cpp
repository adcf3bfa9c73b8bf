// Least form until the debug log of the program environment is here: the log
// stays off and writes nothing.
#include "DebugLog.h"

namespace {
bool g_debugMode = false;
}

void DebugLog(const QString& text) { Q_UNUSED(text); }
bool DebugModeOn() { return g_debugMode; }
void DebugModeSet(bool on) { g_debugMode = on; }
