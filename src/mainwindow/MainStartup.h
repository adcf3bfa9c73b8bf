#pragma once
// Globals the main window's start-up sets for the rest of the program.
#include "records/RecordsState.h"

#include <QString>

#include <array>
