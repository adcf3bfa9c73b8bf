#include "settings/Setup.h"

#include "settings/FieldPresets.h"

void Setup::befVorgabenSave_Click() {
    FieldPresetsSave();
}

void Setup::befVorgabenClear_Click() {
    FieldPresetsClear();
}
