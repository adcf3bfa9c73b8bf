#include "services/DocumentPresets.h"

QString DocTemplateHint;
QString DocAutoSwitches;
