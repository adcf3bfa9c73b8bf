/*
 * Keeps one replaceable chooser for the whole program and falls back to the pick dialog while it
 * is empty.
 */
#include "services/CatalogChoice.h"

namespace {

CatalogChooser& installed() {
    static CatalogChooser chooser;
    return chooser;
}

} // namespace

void setCatalogChooser(CatalogChooser chooser) {
    installed() = std::move(chooser);
}

const CatalogChooser& catalogChooser() {
    static const CatalogChooser dialog = CatalogChoiceDialog;
    return installed() ? installed() : dialog;
}
