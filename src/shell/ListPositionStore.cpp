// Least form until the remembered positions are here: the first address
// becomes current, nothing is stored.
#include "ListPosition.h"

#include "records/AddressNavigation.h"

void ListPositionRestore() {
    AddressSelect(0, false);
}
void ListPositionSave() {}
