#include "fields/CatalogChoice.h"

std::optional<QString> CatalogChoiceDialog(const QStringList&) {
    return std::nullopt;
}
