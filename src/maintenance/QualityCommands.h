#pragma once
// The menu "&Prüfen und überarbeiten" and "&Doppelte Adressen selektieren":
// each entry starts its job; the e-mail and bank-data checks run as the
// selection window's jobs "201" and "202".
class WindowMenu;

void mnuQuali_Click(int index);
void MaintenanceCommandsRegister(WindowMenu& menu);
