#include "DataFilePath.h"

QString DataFilePath;
