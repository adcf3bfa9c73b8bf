/*
 * Starts from fixed design places and recomputes positions and sizes in a MainGeometry passed by
 * reference; no state is kept between calls. LayoutWidths sizes the two upper frames and their
 * boxes from the outer width, then calls FieldsArrangeGeometry for the tab control, whose width in
 * turn sizes the boxes of the page on show. LayoutHeights works on its own, from the client
 * height. Boxes in a frame or on a tab page are measured from that container's left edge, not from
 * the window's.
 */
#include "mainwindow/MainLayout.h"

namespace {

TwipRect rect(double l, double t, double w, double h) {
    return TwipRect{l, t, w, h};
}

} // namespace

MainGeometry MainDesignGeometry() {
    MainGeometry g;
    g.SW = 11880;
    g.SH = 8340;
    g.W = g.SW;
    g.H = g.SH;
    g.tabPage = 1;
    g.rahmen0 = rect(120, 5160, 2415, 615);
    g.rahmen1 = rect(5640, 600, 3735, 2775);
    g.rahmen3 = rect(120, 600, 5415, 2775);
    g.tab1 = rect(2640, 3480, 6735, 2295);
    g.passbild = rect(10560, 3480, 615, 375);
    g.liste = rect(120, 5880, 11520, 450);
    g.progressBar = rect(120, 6480, 1485, 225);
    const TwipRect design[36] = {
        rect(120, 480, 2175, 330),  rect(2400, 480, 2895, 315),  rect(120, 480, 2175, 315),
        rect(120, 1080, 5175, 315), rect(120, 1680, 855, 315),   rect(1080, 1680, 4215, 315),
        rect(120, 2280, 1215, 315), rect(120, 480, 1000, 315),   rect(2520, 480, 1000, 315),
        rect(120, 1080, 2175, 315), rect(1440, 2280, 2775, 315), rect(120, 360, 2055, 1695),
        rect(1320, 480, 1000, 315), rect(2520, 1080, 1000, 315), rect(120, 2280, 1000, 315),
        rect(3000, 720, 1335, 315), rect(3000, 1680, 1335, 315), rect(120, 720, 2895, 315),
        rect(3240, 720, 2895, 315), rect(120, 1320, 6015, 315),  rect(120, 720, 1335, 315),
        rect(4320, 2280, 975, 315), rect(1320, 2280, 1000, 315), rect(9600, 960, 975, 225),
        rect(120, 1080, 1000, 315), rect(1320, 1080, 1000, 315), rect(9840, 4200, 1335, 315),
        rect(120, 720, 1000, 315),  rect(1320, 720, 1000, 315),  rect(2400, 720, 1000, 315),
        rect(120, 1440, 1000, 315), rect(1320, 1440, 1000, 315), rect(2400, 1440, 1000, 315),
        rect(120, 1680, 1000, 315), rect(1320, 1680, 1000, 315), rect(2520, 1680, 1000, 315),
    };
    for (int i = 0; i < 36; ++i) {
        g.feld[i] = design[i];
        g.bezeichnung1Left[i] = design[i].left;
        g.bezeichnung2Left[i] = design[i].left;
    }
    return g;
}

// The margins a and m come from lefts that no function here writes, so a second run at the same
// width gives the same result instead of drifting. At 9000 twips or less nothing changes, the tab
// control included.
void LayoutWidths(MainGeometry& g) {
    if (!(g.W > 9000)) return;
    auto& f = g.feld;
    const double a = g.liste.left;
    const double m = f[2].left;
    const double W = g.W;

    g.liste.width = W - 4 * a;
    g.rahmen3.width = (W - 3 * a) * 0.45;
    const double F3 = g.rahmen3.width;

    // Each row keeps a margin m at both ends and between its boxes. At W = 11880, F3 is 5184, so
    // box 2 is (5184 - 360) * 0.4 = 1929.6 wide and box 1 takes the remaining 2894.4.
    f[2].width = (F3 - 3 * m) * 0.4;
    f[1].left = 2 * m + f[2].width;
    f[1].width = F3 - f[2].width - 3 * m;
    f[3].width = F3 - 2 * m;
    f[4].width = (F3 - 3 * m) * 0.2;
    f[5].left = 2 * m + f[4].width;
    f[5].width = F3 - f[4].width - 3 * m;
    f[6].width = f[4].width;
    f[10].left = f[5].left;
    f[10].width = (F3 - 3 * m) * 0.5;
    f[21].left = 3 * m + f[10].width + f[6].width;
    f[21].width = F3 - m - f[21].left;

    g.rahmen1.left = 2 * g.rahmen3.left + F3;
    g.rahmen1.width = W - g.rahmen1.left - 3 * a;
    const double F1 = g.rahmen1.width;

    f[7].width = (F1 - 480) / 3;
    for (int i : {8, 12, 24, 25, 13, 33, 34, 35})
        f[i].width = f[7].width;
    f[12].left = f[7].width + 240;
    f[25].left = f[12].left;
    f[34].left = f[12].left;
    // Uses the width the loop above gave box 12, so it must follow that loop. With F1 = 6096 the
    // three columns are 1872 wide and start at 120, 2112 and 4104.
    f[8].left = 2 * f[12].width + 360;
    f[13].left = f[8].left;
    f[35].left = f[8].left;

    f[14].width = (F1 - 360) / 2;
    // The cap takes effect once F1 exceeds 8360; box 22 then gets all the further width.
    if (f[14].width > 4000) f[14].width = 4000;
    f[22].left = f[14].left + f[14].width + 120;
    f[22].width = F1 - f[22].left - 120;

    for (int i : {1, 5, 10, 21, 12, 25, 22, 8, 13})
        g.bezeichnung1Left[i] = f[i].left;
    g.bezeichnung1Left[34] = f[25].left;
    g.bezeichnung1Left[35] = f[13].left;

    g.progressBar.width = g.SW / 2;
    g.progressBar.left = g.SW - g.progressBar.width;

    FieldsArrangeGeometry(g);
}

void LayoutHeights(MainGeometry& g) {
    if (!(g.H > 6700)) return;
    const double top = g.rahmen0.top + g.rahmen0.height + 150;
    double height = g.SH - g.liste.top - 250;
    // A client height below the list's top plus 250 would otherwise give a negative height.
    if (height < 0) height = 0;
    g.liste.top = top;
    g.liste.height = height;
    g.progressBar.top = g.SH - g.progressBar.height;
}

// Arranges only the page named by tabPage; boxes of other pages keep their earlier places, so a
// change of page or of photoVisible needs another call.
void FieldsArrangeGeometry(MainGeometry& g) {
    if (g.minimised) return;
    auto& f = g.feld;
    const double a = g.liste.left;
    g.tab1.width = g.W - g.tab1.left - 3 * a;
    // At W = 11880 the tab control is 8880 wide, or 8145 when the photo and its gap of 120 take
    // their share.
    if (g.photoVisible) g.tab1.width -= g.passbild.width + 120;
    const double T = g.tab1.width;
    switch (g.tabPage) {
    case 0:
        f[11].width = T - 240;
        break;
    case 1:
        f[15].left = T - f[15].width - 120;
        for (int i : {15, 16}) {
            g.bezeichnung1Left[i] = f[15].left;
            g.bezeichnung2Left[i] = f[15].left;
            f[i].left = f[15].left;
        }
        break;
    case 3:
        // For T = 8880 the columns are 2800 wide and start at 120, 3040 and 5960, which leaves 120
        // free at the right.
        f[27].width = (T - 480) / 3;
        f[28].left = f[27].width + 240;
        f[29].left = 2 * f[27].width + 360;
        f[31].left = f[28].left;
        f[32].left = f[29].left;
        for (int i = 27; i <= 32; ++i) {
            g.bezeichnung1Left[i] = f[i].left;
            f[i].width = f[27].width;
        }
        break;
    default:
        break;
    }
}
