/*
 * Defines HeldFileName, a global string that starts empty.
 */
#include "env/multiuser/NetWatch.h"

QString HeldFileName;
