#pragma once
// Least form of the diagnosis report: the program, its version date and the
// folders it works with, one "Name: value" line each.
#include <QString>

QString DiagnoseReport();
