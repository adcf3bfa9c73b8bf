#include "templates/TransferFiles.h"

void TransferFilesWrite() {}
