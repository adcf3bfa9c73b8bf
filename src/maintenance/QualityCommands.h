#pragma once
// The checks of "&Prüfen und überarbeiten" in their least form: the two that
// select through the selection window's jobs (1 e-mail addresses, 2 bank
// data); the other entries stay disabled until their commands exist.
class WindowMenu;

void mnuQuali_Click(int index);
void MaintenanceCommandsRegister(WindowMenu& menu);
