#pragma once
// Places of the main window's controls are kept in twips, as the design and
// the INI give them: 15 twips are one pixel on a 96-dpi screen, and the
// factor follows the screen's logical dpi so the window keeps its look on
// HiDPI screens.
#include <cmath>

// Twips per device-independent pixel of the primary screen (15 at 96 dpi).
double TwipsPerPixel();
// Tests fix the screen's dpi; 0 goes back to the screen.
void TwipsDpiOverride(double dpi);

inline int TwipsToPixels(double twips) {
    return int(std::lround(twips / TwipsPerPixel()));
}
inline double PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel();
}
