#include "env/DisplayValues.h"

namespace {
// The system colour "window background", the design default of both.
constexpr int kWindowBackground = int(0x80000005u);
} // namespace

QString CatalogCountry = QStringLiteral("D-");
int TownFromPostcode = 1;
int AutoFormatCaseMode = 0;
int AutoFormatTrimOn = 0;
int FieldBackColor = kWindowBackground;
int FieldFocusBackColor = kWindowBackground;
