#include "MainGlobals.h"

QString CommandLine;
QString ProgramIniPath;
