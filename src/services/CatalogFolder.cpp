/*
 * Finds the catalogue folder inside the data folder and makes it when asked.
 */
#include "services/CatalogFolder.h"

#include "env/Folders.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

QString CatalogFolder() {
    return paths::findCaseInsensitive(DataFolder(), QStringLiteral("Kataloge"));
}

bool CatalogFolderEnsure() {
    const QString folder = CatalogFolder();
    if (QFileInfo(folder).isDir()) return true;
    const QString data = DataFolder();
    // mkdir makes a single level, so the data folder must already be there.
    if (data.isEmpty() || !QFileInfo(data).isDir()) return false;
    return QDir(data).mkdir(QFileInfo(folder).fileName());
}
