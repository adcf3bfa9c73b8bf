#pragma once
// The rule-based arrangement of the main window as plain arithmetic over the
// controls' places in twips. Widths are shares of the window width; the
// margins come from the design places of the list and of the first-name box,
// so the window keeps the proportions it was designed with. The form copies
// its controls into a MainGeometry, runs these functions and places the
// controls from the result.
#include <array>

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct MainGeometry {
    double W = 0, H = 0;   // outer size of the window, frame included
    double SW = 0, SH = 0; // inner (client) size
    bool minimised = false;
    int tabPage = 0; // page of Tab1 on show
    bool photoVisible = false;

    TwipRect liste, rahmen0, rahmen1, rahmen3, progressBar, tab1, passbild;
    std::array<TwipRect, 36> feld{};
    std::array<double, 36> bezeichnung1Left{}; // Left of each caption label
    std::array<double, 36> bezeichnung2Left{}; // Left of the age labels (15, 16 only)
};

// The design places of the form (client area 11880 x 8340).
MainGeometry MainDesignGeometry();

// Width arrangement (only above 9000 twips), ending in FieldsArrangeGeometry.
void LayoutWidths(MainGeometry& g);
// Height arrangement (only above 6700 twips): list and progress bar.
void LayoutHeights(MainGeometry& g);
// The tab control and the boxes of its page on show.
void FieldsArrangeGeometry(MainGeometry& g);
