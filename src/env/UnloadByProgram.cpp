#include "env/ProgramEnd.h"

namespace {
bool g_unloadByProgram = false;
}

bool UnloadByProgram() {
    return g_unloadByProgram;
}
void setUnloadByProgram(bool on) {
    g_unloadByProgram = on;
}
