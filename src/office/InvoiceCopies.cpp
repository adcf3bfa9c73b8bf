#include "office/InvoiceCopies.h"

#include "env/OrderNumber.h"
#include "env/ini/Ini.h"
#include "platform/VbRuntime.h"

#include <QString>

#include <algorithm>

int InvoiceCopiesPreset(int extra, int count) {
    const double n = Round(Val(IniRead(BackOfficeIniPath(), QStringLiteral("Konstanten"),
                                       QStringLiteral("Rechnungen"), QStringLiteral("1"))) +
                           extra);
    if (n < 0) return -1;
    return int(std::min<double>(n, count - 1));
}
