#pragma once
// Read-only use and the reservation of the file just opened, with the window
// states that follow from it.
void ReadOnlySet();
