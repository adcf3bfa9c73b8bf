/*
 * Defines the shared text HeldFileName, which is empty at program start.
 */
#include "env/NetWatch.h"

QString HeldFileName;
