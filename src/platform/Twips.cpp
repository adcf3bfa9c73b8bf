#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
double g_dpiOverride = 0;
}

void TwipsDpiOverride(double dpi) {
    g_dpiOverride = dpi;
}

double TwipsPerPixel() {
    double dpi = g_dpiOverride;
    if (dpi <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        dpi = screen ? screen->logicalDotsPerInch() : 96.0;
        if (dpi <= 0) dpi = 96.0;
    }
    // Qt already scales device-independent pixels by the device pixel ratio;
    // the logical dpi carries the user's text scaling on top of it.
    return 1440.0 / dpi;
}
