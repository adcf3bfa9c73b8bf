#include "documents/DocumentPresets.h"

QString DocTemplateHint;
QString DocAutoSwitches;
