#pragma once
// What the program's lower layers call upward: installed once at start, before
// the splash hands over, so that no lower folder includes a higher one.
void ProgramWiringInstall();
