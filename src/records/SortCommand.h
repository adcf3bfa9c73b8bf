#pragma once
// The "S&ortieren" sub-menu of the file menu: all addresses reordered by one
// field in memory (the file changes at the next save).

// Index 0..35 a field (15, 16, 20 dates, 23 the index), 91 the birthday by
// month and day; the separator 90 and other indexes do nothing.
void mnuSort_Click(int index);
