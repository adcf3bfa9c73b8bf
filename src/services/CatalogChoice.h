#pragma once
// The chooser the catalogue readers hand several stored entries to.
#include "services/CatalogFiles.h"

const CatalogChooser& catalogChooser();
// The pick dialog: the entries offered, the one chosen (nullopt after Abbruch).
std::optional<QString> CatalogChoiceDialog(const QStringList& entries);
