#pragma once
// The open dialog for choosing a program to run: a program here has no
// ending to filter by, so the dialog's first filter shows the files the
// user may run (and the folders); the others show what they name. With
// other dialogs installed (the tests' scripted ones) it is their openFile.
#include "Dialogs.h"

std::optional<QString> openProgramFile(const FileDialogRequest& request);
