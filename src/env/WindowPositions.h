#pragma once
// Every larger window opens where the user last left it: its geometry is kept
// in twips in the program's section of the family INI under "<name>Form_Höhe",
// "<name>Form_Weite", "<name>Form_Links", "<name>Form_Oben", "<name>Form_State",
// and the command-line word "fenster=<width>,<height>,<left>,<top>" (screen
// pixels) can dictate it.
#include <QString>

class QWidget;

// The screen in twips, with its twips per pixel on each axis.
struct ScreenTwips {
    double width = 0;
    double height = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

// What a window allows: whether it can be resized, its buttons, its design size.
struct WindowTraits {
    bool sizable = true;
    bool hasMinimizeButton = true;
    bool hasMaximizeButton = true;
    double currentHeight = 0;
    double currentWidth = 0;
};

// Geometry in twips and window state (0 normal, 1 minimised, 2 maximised).
struct WindowGeometry {
    double height = 0;
    double width = 0;
    double left = 0;
    double top = 0;
    int state = 0;
};

// Applies the command-line word and keeps the window on the screen: the
// geometry WindowPosLoad gives a window that stored `stored`.
WindowGeometry WindowPosResolve(const WindowGeometry& stored, const QString& commandLine,
                                const ScreenTwips& screen, const WindowTraits& traits);

// Twips per pixel follow the screen's logical dpi (15 at 96 dpi).
ScreenTwips screenTwipsOf(const QWidget* form);
WindowTraits windowTraitsOf(const QWidget* form, const ScreenTwips& screen);

// Where nothing is stored the window opens centred over `over` (the screen's
// centre without one).
void WindowPosLoad(QWidget* form, const QString& name, const QWidget* over = nullptr);
// Centres a window that keeps no position over another, kept on its screen.
void WindowPlaceOver(QWidget* form, const QWidget* over);
void WindowPosSave(QWidget* form, const QString& name);

// The runtime's Str: decimal point, no grouping, one leading blank unless negative.
QString numberTextInvariant(double value);
