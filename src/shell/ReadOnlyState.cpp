#include "NetWatch.h"

bool ReadOnlyMode = false;
QString HeldFileName;
