#pragma once
// The templates INI and the transfer INI of the data folder.
#include <QString>

extern QString TemplatesIniPath;
extern QString TransferIniPath;
