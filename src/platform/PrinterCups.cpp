#include "PrinterCups.h"

#include "Printer.h"

#include <cups/cups.h>

QList<PrinterInfo> cupsPrinters() {
    QList<PrinterInfo> out;
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        // An instance (queue/instance) is a set of options, not a printer.
        if (d.instance) continue;
        auto option = [&](const char* name) {
            return QString::fromUtf8(cupsGetOption(name, d.num_options, d.options));
        };
        out << PrinterInfo{QString::fromUtf8(d.name), option("device-uri"), option("printer-make-and-model"),
                           d.is_default != 0};
    }
    cupsFreeDests(count, dests);
    return out;
}
