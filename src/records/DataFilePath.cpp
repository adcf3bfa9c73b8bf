#include "records/DataFilePath.h"

#include "env/RunState.h"

QString DataFilePath;

namespace {
// The environment asks for the open file through its source; this file is
// linked wherever the path is, so the source is always there.
const bool g_sourceInstalled = (OpenAddressFilePathSourceSet([] { return DataFilePath; }), true);
} // namespace
