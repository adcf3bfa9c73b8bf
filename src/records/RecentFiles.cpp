#include "RecentFiles.h"

void RecentMenuUpdate(const QString& entry, const QString& kind) {
    Q_UNUSED(entry);
    Q_UNUSED(kind);
}
