#pragma once
// Benchmarks never touch the user's own folders: the XDG homes and the temp
// folder go below a folder of the run, where the first INI access sets up
// the program's folders.
#include <QString>

namespace bench {

void foldersBelow(const QString& root);

} // namespace bench
