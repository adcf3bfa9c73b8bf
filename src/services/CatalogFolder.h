#pragma once
// The catalogue folder "Kataloge" of the data folder.
#include <QString>

// Found ignoring case; the data folder's "Kataloge" when there is none yet.
QString CatalogFolder();
// Makes the folder inside an existing data folder when it is missing, so that
// the first entries learnt on a fresh data folder are kept. Nothing is made
// outside the data folder. False when there is no folder to write into.
bool CatalogFolderEnsure();
