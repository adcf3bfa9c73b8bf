#pragma once
// The runtime's paper-size codes and their sizes.
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

struct PageSetup;

enum PrinterPaperSize : int {
    vbPRPSLetter = 1,
    vbPRPSLegal = 5,
    vbPRPSA3 = 8,
    vbPRPSA4 = 9,
    vbPRPSA5 = 11,
    vbPRPSB4 = 12,
    vbPRPSB5 = 13,
    vbPRPSEnv10 = 20,
    vbPRPSEnvDL = 27,
    vbPRPSEnvC5 = 28,
    vbPRPSEnvC3 = 29,
    vbPRPSEnvC4 = 30,
    vbPRPSEnvC6 = 31,
    vbPRPSEnvC65 = 32,
    vbPRPSEnvB4 = 33,
    vbPRPSEnvB5 = 34,
    vbPRPSEnvB6 = 35,
    vbPRPSA6 = 70,
    vbPRPSUser = 256,
};

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };

bool isKnownPaperSize(int code);
// The paper of a setup (custom sizes from its millimetres); invalid for an
// unknown code or an empty custom size.
QPageSize pageSizeOf(const PageSetup& setup);
// The paper code of a page size, vbPRPSUser when it has none.
int paperCodeOf(const QPageSize& size);
QPageLayout::Orientation qtOrientation(int orientation);
