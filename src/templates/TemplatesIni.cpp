/*
 * Defines the two shared paths, empty until other code sets them.
 */
#include "templates/TemplatesIni.h"

QString TemplatesIniPath;
QString TransferIniPath;
