#include "NetWatch.h"

QString HeldFileName;
